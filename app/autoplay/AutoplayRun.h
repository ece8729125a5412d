// A whole headless autoplay run: the frame loop, input, tweens and the game scene on the settings
// store of a data folder, played for a number of levels, with an optional input recording or
// replay and frame report. What `velmo --headless --autoplay N` runs.
#pragma once

#include <filesystem>
#include <ostream>

struct AutoplayRunOptions {
    int levels = 1;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    bool frameReport = false;
    // Written at the end when set.
    std::filesystem::path record;
    // When set, the recorded input is played instead of the driver's.
    std::filesystem::path replay;
};

namespace Velmo::Engine {
class FrameLoop;
class InputSystem;
}  // namespace Velmo::Engine

// 0 when every level was finished; 1 when one was not; 2 for unusable input (a bad recording,
// a data folder that cannot be used). Level lines and the report go to `out`.
int RunAutoplay(const AutoplayRunOptions& options, std::ostream& out);

// The game part of a run, on a loop and input system (with a tween runner) that the caller owns
// and may be recording or replaying: builds the game scene on the settings store of `dataDir`
// and plays. A replaying input system is left to play the levels. Ignores record and replay.
int PlayAutoplay(Velmo::Engine::FrameLoop& loop, Velmo::Engine::InputSystem& input,
                 const AutoplayRunOptions& options, std::ostream& out);
