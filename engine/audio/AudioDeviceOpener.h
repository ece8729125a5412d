// Opens the audio device on a worker thread, so the window shows its first frames while a slow
// driver starts (probing a sound server, or a card that is not there, takes a tenth of a second).
// The device reaches AudioSystem on the main thread, at the start of the first frame after it
// opened; sounds played before that go to the recording null device and are not heard.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/loop/MainThreadInbox.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Velmo::Engine {

class AudioDeviceOpener {
public:
    // Runs on the worker; none, with the reason in `error`, when there is no device.
    using OpenDevice = std::function<std::shared_ptr<IAudioDevice>(std::string& error)>;

    // `inbox` must outlive the opener.
    AudioDeviceOpener(MainThreadInbox& inbox, OpenDevice open);
    // Waits for the worker, takes the device back from AudioSystem and closes it, all on this
    // thread: destroy the opener before shutting the audio library down.
    ~AudioDeviceOpener();
    AudioDeviceOpener(const AudioDeviceOpener&) = delete;
    AudioDeviceOpener& operator=(const AudioDeviceOpener&) = delete;

    // Blocks until the worker is done; what it opened then waits in the inbox for the next frame.
    void Join();

private:
    struct Outcome {
        std::shared_ptr<IAudioDevice> device;
        std::string error;
    };
    // Tells a posted task whether its opener still exists; main thread only.
    struct Link {
        AudioDeviceOpener* owner = nullptr;
    };

    void Work(const OpenDevice& open);
    void Install();

    MainThreadInbox& _inbox;
    std::shared_ptr<Link> _link;
    std::mutex _mutex;
    Outcome _outcome;
    std::shared_ptr<IAudioDevice> _installed;
    std::thread _worker;
};

}  // namespace Velmo::Engine
