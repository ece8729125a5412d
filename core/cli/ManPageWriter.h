// Writes a program's manual page (roff, section 6) from its option table and its manual: the
// options and sub-commands as --help lists them, then the keys, environment, files and exit codes.
#pragma once

#include "core/cli/ProgramManual.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace Velmo::Common::Cli {

class ManPageWriter {
public:
    static void Write(const CLI::App& app, const ProgramManual& manual, std::ostream& out);
    // Text made safe for roff: backslashes, and a leading dot or quote that would read as a request.
    static std::string Escape(const std::string& text);
};

}  // namespace Velmo::Common::Cli
