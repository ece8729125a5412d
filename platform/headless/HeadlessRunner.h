// The game without a window: Screen sized like the window's default drawable, sounds going to
// a null device that records them, and frames stepped back to back on virtual time
// (FrameLoop::DefaultFrame each), so a run or a replayed recording is exactly repeatable.
#pragma once

#include "engine/audio/NullAudioDevice.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmo::Engine {
class FrameLoop;
class InputSystem;
}  // namespace Velmo::Engine

namespace Velmo::Headless {

struct HeadlessSettings {
    int width = 540;
    int height = 960;
};

struct HeadlessReport {
    std::int64_t frames = 0;
    double engineSeconds = 0;
    std::size_t soundsPlayed = 0;
    bool quitRequested = false;
    // The SIGINT or SIGTERM that ended the run (while StopSignals lives); 0 when none did.
    int stopSignal = 0;
};

class HeadlessRunner {
public:
    // Sets up Screen and the recording audio device; build the scenes after this. The device
    // in use before comes back when the runner goes.
    explicit HeadlessRunner(const HeadlessSettings& settings = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Steps `frames` frames, fewer if a quit or a stop signal comes, and logs what happened.
    HeadlessReport Run(Engine::FrameLoop& loop, Engine::InputSystem& input, std::int64_t frames);
    const Engine::NullAudioDevice& Audio() const { return *_audio; }

    // "headless: 600 frames, 10.000 s of engine time, 1 sound played (titleApparition)"
    static std::string Describe(const HeadlessReport& report, const Engine::NullAudioDevice& audio);

private:
    std::shared_ptr<Engine::NullAudioDevice> _audio = std::make_shared<Engine::NullAudioDevice>();
    std::shared_ptr<Engine::IAudioDevice> _previousAudio;
};

}  // namespace Velmo::Headless
