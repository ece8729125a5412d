// The audio device of the window: SDL2_mixer channels playing the sounds ToneSynth makes, one
// voice per channel. Open gives none when the machine has no audio device, and the game then
// keeps the recording null device.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmo::Sdl {

class SdlAudioDevice final : public Engine::IAudioDevice {
public:
    static constexpr int Channels = 16;

    // Initialises SDL's audio subsystem and the mixer; none, with the reason, when it cannot.
    // The front end calls it on a worker thread; the rest runs on the main thread.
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

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    explicit SdlAudioDevice(int sampleRate);
    Mix_Chunk* ChunkOf(const std::string& clip);
    // The channel still playing `voice`, or -1.
    int ChannelOf(Voice voice) const;

    int _sampleRate;
    std::map<std::string, std::unique_ptr<Clip>> _clips;
    std::vector<Voice> _channelVoice = std::vector<Voice>(Channels, 0);
    Voice _nextVoice = 1;
    std::set<std::string> _reported;
};

}  // namespace Velmo::Sdl
