// The one convention of the programs' command lines: --help ends with the keys and the
// environment from the manual, a hidden --man-page prints the manual page, and a usage error
// exits 2 with one line on standard error naming the flag and what it wants, then the usage line.
#pragma once

#include "core/cli/ProgramManual.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace Velmo::Common::Cli {

class CommandLineConvention {
public:
    // Exit code of every usage error, and of a checked value that will not do.
    static constexpr int UsageError = 2;

    // Call once the options are added: the page lists what is in the table at that moment.
    static void Apply(CLI::App& app, const ProgramManual& manual, std::ostream& out);
    // What to do with an error of parsing, or of a check that throws CLI::ValidationError after it:
    // help, version and the manual page go to `out` with exit 0, anything else is a usage error.
    static int Exit(const CLI::App& app, const CLI::Error& error, std::ostream& out, std::ostream& err);
    // The one line of a usage error, without the program's name.
    static std::string Message(const CLI::App& failing, const CLI::Error& error);
    static std::string HelpFooter(const ProgramManual& manual);
};

}  // namespace Velmo::Common::Cli
