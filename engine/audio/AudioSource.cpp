/*
 * Plays one clip as a voice on the current device. The voice number and a weak handle to its
 * device are kept together, and LiveDevice checks both before a voice is used.
 */
#include "engine/audio/AudioSource.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Velmo::Engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || clip.empty()) {
        Log::Warning("Audio source on '{}' cannot play: {}", Owner().Path(),
                     clip.empty() ? "no clip" : "not active");
        return;
    }
    // Ends the previous voice first; its number is about to be overwritten and could not be
    // stopped later.
    Stop();
    _device = AudioSystem::DeviceHandle();
    _voice = AudioSystem::Device().Play(clip, _volume, loop);
}

void AudioSource::Stop() {
    if (IAudioDevice* device = LiveDevice()) device->Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    const IAudioDevice* device = LiveDevice();
    return device != nullptr && device->IsPlaying(_voice);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    if (IAudioDevice* device = LiveDevice()) device->SetVolume(_voice, _volume);
}

// The raw pointer outlives the local lock because AudioSystem itself still owns the device.
IAudioDevice* AudioSource::LiveDevice() const {
    if (_voice == 0) return nullptr;
    const auto device = _device.lock();
    // A voice belongs to the device that started it; after a device change it is gone.
    return device && device.get() == &AudioSystem::Device() ? device.get() : nullptr;
}

}  // namespace Velmo::Engine
