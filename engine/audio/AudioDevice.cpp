/*
 * Holds one shared device and the global volume in a static built on first use. A NullAudioDevice
 * stands in whenever no device is set, so callers need no null check.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {
struct State {
    std::shared_ptr<IAudioDevice> device = std::make_shared<NullAudioDevice>();
    float volume = 1;
};

State& Audio() {
    static State state;
    return state;
}
}  // namespace

IAudioDevice& AudioSystem::Device() {
    return *Audio().device;
}

std::weak_ptr<IAudioDevice> AudioSystem::DeviceHandle() {
    return Audio().device;
}

void AudioSystem::SetDevice(std::shared_ptr<IAudioDevice> device) {
    Audio().device = device ? std::move(device) : std::make_shared<NullAudioDevice>();
    // A new device does not know the stored volume, so it is passed on at every change.
    Audio().device->SetGlobalVolume(Audio().volume);
}

float AudioSystem::GlobalVolume() {
    return Audio().volume;
}

void AudioSystem::SetGlobalVolume(float volume) {
    Audio().volume = std::clamp(volume, 0.0F, 1.0F);
    Audio().device->SetGlobalVolume(Audio().volume);
}

}  // namespace Velmo::Engine
