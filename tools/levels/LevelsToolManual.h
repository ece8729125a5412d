// What velmo-levels' manual page and --help say beside the option tables.
#pragma once

#include "core/cli/ProgramManual.h"

class LevelsToolManual {
public:
    static const Velmo::Common::Cli::ProgramManual& Get();
};
