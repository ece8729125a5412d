// A whole headless autoplay run: the game started as a player starts it on the settings store of a
// data folder (loading scene, consent on a first launch, game scene), played for a number of
// levels, with an optional input recording or replay and frame report. What
// `velmo --headless --autoplay N` runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

struct AutoplayRunOptions {
    int levels = 1;
    std::filesystem::path dataDir;
    bool frameReport = false;
    // Plays with keys only.
    bool keyboard = false;
    // Written at the end when set.
    std::filesystem::path record;
    // When set, the recorded input is played instead of the driver's.
    std::filesystem::path replay;
    // When set, the game's clock starts there and runs on with the run's virtual time.
    std::optional<std::chrono::system_clock::time_point> clockStart;
    // Buys a hint at the start of this level of the run (0: the first one played).
    std::optional<int> hintOnLevel{};
    // Ends the run between frames when it says so (a stop signal); the levels left are unfinished.
    std::function<bool()> stopRequested = nullptr;
};

class GameRuntime;

// 0 when every level was finished; 1 when one was not; 2 for unusable input (a bad recording,
// a data folder that cannot be used). Level lines and the report go to `out`.
int RunAutoplay(const AutoplayRunOptions& options, std::ostream& out);

// The game part of a run, on a runtime that the caller owns and whose input may be recording or
// replaying: starts it and plays. A replaying input system is left to play the levels. Ignores
// dataDir (the runtime's), record and replay.
int PlayAutoplay(GameRuntime& runtime, const AutoplayRunOptions& options, std::ostream& out);
