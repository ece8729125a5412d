/*
 * Builds the main and daily level lists from the design ramps and saves them in a folder. Run
 * tries the folder first, then settles the thread count, builds and saves, and gives up with exit
 * code 1 if the folder fails at either end. Progress and errors go to the error stream, leaving
 * the output stream to the closing summary.
 */
#include "tools/levels/BuildCommand.h"

#include "core/cli/ValueChecks.h"
#include "tools/levels/DesignRamp.h"
#include "tools/levels/LevelListBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

using Velmo::Common::Cli::ValueChecks;

namespace {

// Screening takes minutes: a folder that cannot take the assets is found out before it starts.
bool CanWrite(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = fmt::format("{}: cannot be created: {}", folder.string(), code.message());
        return false;
    }
    const auto probe = folder / ".velmo-levels-write-test";
    // An existing folder passes the step above even when it is read-only, so a file is really
    // created. The unnamed stream closes at the end of the condition, before the file is removed.
    if (!std::ofstream(probe, std::ios::binary | std::ios::trunc)) {
        error = fmt::format("{}: cannot be written", folder.string());
        return false;
    }
    std::filesystem::remove(probe, code);
    return true;
}

}  // namespace

BuildCommand::BuildCommand(CLI::App& app)
    : _command(app.add_subcommand("build", "Screen seeds for the design ramp and write the level assets.")) {
    _command->add_option("--dir", _folder, "Folder to write the four level lists to (default: the game's)")
        ->capture_default_str();
    // Zero is let through because it stands for all cores.
    _command->add_option("--threads", _threads, "Worker threads (default: all cores)")
        ->check(ValueChecks::WholeNumber(0, 1024, "threads"));
}

int BuildCommand::Run(ToolStreams& streams) const {
    std::string error;
    if (!CanWrite(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    const int threads =
        _threads > 0 ? _threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const auto assets =
        LevelListBuilder::Build(DesignRamp::Main(), DesignRamp::Daily(), threads,
                                [&](const std::string& line) { streams.err << line << '\n'; });
    // Saving can still fail after the early test, for instance on a disk that has filled up since.
    if (!assets.Save(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    streams.out << fmt::format("wrote {} main levels and {} daily puzzles to {}\n", assets.main.levels.size(),
                               assets.daily.levels.size(), _folder);
    return 0;
}
