// What velmo's manual page and --help say beside the option table: keys, environment, files.
#pragma once

#include "core/cli/ProgramManual.h"

class GameManual {
public:
    static const Velmo::Common::Cli::ProgramManual& Get();
};
