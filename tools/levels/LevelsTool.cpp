/*
 * Turns a command line into one run of one subcommand. Each command object registers its options
 * with the parser when constructed and receives the parsed values, so all of them must exist
 * before the parse. The chosen one then runs on the shared streams, and its return value becomes
 * the exit code.
 */
#include "tools/levels/LevelsTool.h"

#include "core/cli/CommandLineConvention.h"
#include "tools/levels/BoardCommand.h"
#include "tools/levels/BuildCommand.h"
#include "tools/levels/CheckCommand.h"
#include "tools/levels/CodeCommand.h"
#include "tools/levels/CountCommand.h"
#include "tools/levels/LevelsToolManual.h"
#include "tools/levels/ScreenCommand.h"
#include "tools/levels/report/ReportCommand.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <iostream>

// Progress lines need err to be the process's own std::cerr as well as a terminal: isatty looks at
// the process's descriptor and would say nothing about another stream.
LevelsTool::LevelsTool(std::istream& in, std::ostream& out, std::ostream& err)
    : _streams{in, out, err, &err == &std::cerr && isatty(STDERR_FILENO) != 0} {}

int LevelsTool::Run(int argc, const char* const* argv) {
    // Skips the program name; with argc at 0 both ends are argv, so the list is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 0));
    return Run(args);
}

int LevelsTool::Run(const std::vector<std::string>& args) {
    using Velmo::Common::Cli::CommandLineConvention;
    CLI::App app("Level-design tool: boards, solution counts, seed screening and the shipped level lists.",
                 "velmo-levels");
    app.set_version_flag("--version", std::string("velmo-levels ") + VELMO_VERSION);
    app.require_subcommand(1);
    BoardCommand board(app);
    CountCommand count(app);
    ScreenCommand screen(app);
    BuildCommand build(app);
    CheckCommand check(app);
    CodeCommand code(app);
    ReportCommand report(app);
    CommandLineConvention::Apply(app, LevelsToolManual::Get(), _streams.out);
    try {
        // CLI11 expects a vector of arguments in reverse order and consumes it from the back.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
        if (board.Chosen()) return board.Run(_streams);
        if (count.Chosen()) return count.Run(_streams);
        if (screen.Chosen()) return screen.Run(_streams);
        if (build.Chosen()) return build.Run(_streams);
        if (code.Chosen()) return code.Run(_streams);
        if (report.Chosen()) return report.Run(_streams);
        // The parser demands exactly one subcommand, so only check can be left here.
        return check.Run(_streams);
    } catch (const CLI::Error& e) {
        // Also reached by a CLI::ValidationError thrown while a command runs; as CLI::Error is
        // itself a std::exception, this handler has to come first.
        return CommandLineConvention::Exit(app, e, _streams.out, _streams.err);
    } catch (const std::exception& e) {
        _streams.err << "error: " << e.what() << '\n';
        return 1;
    }
}
