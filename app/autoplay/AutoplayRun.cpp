/*
 * Takes an autoplay run from setup to exit code: prepares the data folder, clock and input log,
 * lets an AutoplayDriver play, then finishes the saves and writes the recording. Recording and
 * replay are set on the runtime before it starts, since the driver asks the input system whether
 * it is replaying. The result is 0 on success, 1 when the levels or the saving did not finish, and
 * 2 when setup or writing the recording failed.
 */
#include "app/autoplay/AutoplayRun.h"

#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/FrameReport.h"
#include "app/runtime/GameClock.h"
#include "app/runtime/GameRuntime.h"
#include "engine/input/InputLog.h"
#include "engine/input/InputRecorder.h"
#include "engine/log/Log.h"

#include <fstream>
#include <optional>
#include <string>

namespace {

std::optional<std::vector<Velmo::Engine::RecordedInput>> ReadRecording(const std::filesystem::path& path) {
    auto read = Velmo::Engine::LoadInputLog(path);
    if (!read.Ok()) {
        Velmo::Engine::Log::Error("cannot replay {}: {}", path.string(), read.error);
        return std::nullopt;
    }
    return std::move(read.inputs);
}

}  // namespace

int PlayAutoplay(GameRuntime& runtime, const AutoplayRunOptions& options, std::ostream& out) {
    if (!runtime.Start()) return 2;
    AutoplayDriver driver(runtime, out);
    AutoplayOptions play;
    play.levels = options.levels;
    play.replaying = runtime.Input().IsReplaying();
    play.keyboard = options.keyboard;
    play.stopRequested = options.stopRequested;
    play.hintOnLevel = options.hintOnLevel;
    int result = 0;
    if (!driver.Run(play)) {
        // Waits that merely let time pass, such as the start screen's, also leave a StopReason, so
        // after a requested stop that text is dropped.
        const bool asked = options.stopRequested && options.stopRequested();
        const std::string why = asked || driver.StopReason().empty() ? "" : ": " + driver.StopReason();
        Velmo::Engine::Log::Error("autoplay stopped{} after {} of {} levels{}", asked ? " on request" : "",
                                  driver.FinishedLevels(), options.levels, why);
        result = 1;
    }
    if (options.frameReport) out << FrameReport(driver.Frames());
    return result;
}

int RunAutoplay(const AutoplayRunOptions& options, std::ostream& out) {
    std::optional<std::vector<Velmo::Engine::RecordedInput>> replay;
    // Read before the data folder is created, so an unreadable recording leaves no new folder
    // behind.
    if (!options.replay.empty() && !(replay = ReadRecording(options.replay))) return 2;
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        Velmo::Engine::Log::Error("cannot use the data folder {}: {}", options.dataDir.string(),
                                  error.message());
        return 2;
    }
    GameRuntime runtime(options.dataDir);
    // Nobody watches: an ad closes by itself at its end.
    runtime.Recipe().headless = true;
    if (options.clockStart)
        GameClock::StartAt(*options.clockStart, runtime.Services().clock, runtime.Loop(), true);
    Velmo::Engine::InputRecorder recorder;
    if (!options.record.empty()) runtime.Input().StartRecording(recorder);
    if (replay) runtime.Input().StartReplay(std::move(*replay));
    int result = PlayAutoplay(runtime, options, out);
    // FinishSaving stands first in the condition so that it runs even after a failed run; its own
    // failure only turns 0 into 1.
    if (!runtime.FinishSaving() && result == 0) result = 1;
    if (!options.record.empty()) {
        runtime.Input().StopRecording();
        std::ofstream file(options.record);
        file << recorder.Text();
        if (!file) {
            Velmo::Engine::Log::Error("cannot write the recording {}", options.record.string());
            // An earlier failure keeps its code: 0 becomes 2, while 1 stays 1.
            result = result == 0 ? 2 : result;
        }
    }
    return result;
}
