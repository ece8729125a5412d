// A player of one clip at a time through the audio system's device, at its own volume (scaled by
// the global volume), once or looping. It stops when it stops being live.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Velmo::Engine {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;

    // Restarts the clip; refused with a warning while the source is not live or has no clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    IAudioDevice* LiveDevice() const;

    float _volume = 1;
    IAudioDevice::Voice _voice = 0;
    std::weak_ptr<IAudioDevice> _device;
};

}  // namespace Velmo::Engine
