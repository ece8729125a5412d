// The audio device of the window: SDL's audio callback mixing the sounds ToneSynth makes, one
// voice per channel. Open gives none when the machine has no audio device, and the game then
// keeps the recording null device.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "platform/sdl/ChannelMixer.h"

#include <SDL_audio.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmo::Sdl {

class SdlAudioDevice final : public Engine::IAudioDevice {
public:
    static constexpr int Channels = 16;

    // Initialises SDL's audio subsystem and opens the default device; none, with the reason,
    // when it cannot. The front end calls it on a worker thread; the rest runs on the main thread.
    static std::shared_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // No voice (0) when every channel is busy; the sound is dropped.
    Voice Play(const std::string& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetGlobalVolume(float volume) override;
    // The factor the voice's samples are mixed with (its volume times the global one); 0 once it
    // is not playing.
    float GainOf(Voice voice) const;

private:
    explicit SdlAudioDevice(int sampleRate);
    static void Fill(void* self, Uint8* stream, int bytes);
    const std::vector<std::int16_t>& ClipOf(const std::string& clip);
    // The channel still playing `voice`, or -1; the caller holds the device's lock.
    int ChannelOf(Voice voice) const;

    SDL_AudioDeviceID _device = 0;
    int _sampleRate;
    ChannelMixer _mixer{Channels};
    // Node-based, so the samples a channel plays stay where they are while clips are added.
    std::map<std::string, std::vector<std::int16_t>> _clips;
    std::vector<Voice> _channelVoice = std::vector<Voice>(Channels, 0);
    Voice _nextVoice = 1;
    std::set<std::string> _reported;
};

}  // namespace Velmo::Sdl
