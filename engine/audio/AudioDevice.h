// Where sounds go: the front end's mixer, or a device that only records. AudioSystem holds the
// device in use and the global volume that scales everything it plays (the sound preference
// sets it). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Velmo::Engine {

class IAudioDevice {
public:
    // 0 is no voice.
    using Voice = std::uint64_t;

    virtual ~IAudioDevice() = default;
    virtual Voice Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    // False once a clip has played to its end, and for voices it does not know.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetGlobalVolume(float volume) = 0;
};

class AudioSystem {
public:
    // The device in use; a recording NullAudioDevice until the front end sets one.
    static IAudioDevice& Device();
    static std::weak_ptr<IAudioDevice> DeviceHandle();
    static void SetDevice(std::shared_ptr<IAudioDevice> device);

    static float GlobalVolume();
    // Clamped to [0, 1]; applies to what is playing too.
    static void SetGlobalVolume(float volume);
};

}  // namespace Velmo::Engine
