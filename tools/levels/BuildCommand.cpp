#include "tools/levels/BuildCommand.h"

#include "tools/levels/DesignRamp.h"
#include "tools/levels/LevelListBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <thread>

BuildCommand::BuildCommand(CLI::App& app)
    : _command(app.add_subcommand("build", "Screen seeds for the design ramp and write the level assets.")) {
    _command->add_option("--dir", _folder, "Folder to write the four level assets to")->capture_default_str();
    _command->add_option("--threads", _threads, "Worker threads (default: all cores)")
        ->check(CLI::Range(0, 1024));
}

int BuildCommand::Run(ToolStreams& streams) const {
    const int threads =
        _threads > 0 ? _threads : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const auto assets =
        LevelListBuilder::Build(DesignRamp::Main(), DesignRamp::Daily(), threads,
                                [&](const std::string& line) { streams.err << line << '\n'; });
    std::string error;
    if (!assets.Save(_folder, error)) {
        streams.err << "error: " << error << '\n';
        return 1;
    }
    streams.out << fmt::format("wrote {} main levels and {} daily puzzles to {}\n", assets.main.levels.size(),
                               assets.daily.levels.size(), _folder);
    return 0;
}
