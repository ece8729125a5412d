// velmo: the game. Until the scenes exist it runs the engine loop headless as a demonstration.
#include "engine/FrameLoop.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace Velmo::Engine;

namespace {

int RunHeadless(int frames) {
    FrameLoop loop;
    auto& scheduler = loop.GetScheduler();
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        scheduler.After(std::chrono::seconds(1), tick);
    };
    scheduler.After(std::chrono::seconds(1), tick);
    loop.StepFrames(frames);
    Log::Info("headless: {} frames, {:.3f} s of engine time, {} one-second ticks", scheduler.FrameCount(),
              scheduler.TimeSeconds(), ticks);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"velmo: draw one path through every cell"};
    app.set_version_flag("--version", std::string("velmo ") + VELMO_VERSION);
    bool headless = false;
    int frames = 600;
    app.add_flag("--headless", headless, "Run without a window, on virtual time");
    app.add_option("--frames", frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    return RunHeadless(frames);
}
