// An audio device that plays nothing and records what it was asked, for the headless game and
// tests. A clip "plays" for its length in engine time: the length set for it, else the length of
// its synthesised sound, else one second.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/loop/Scheduler.h"

#include <map>
#include <string>
#include <vector>

namespace Velmo::Engine {

struct PlayedSound {
    std::string clip;
    float volume = 1;
    bool loop = false;
    Duration startedAt{0};
};

class NullAudioDevice final : public IAudioDevice {
public:
    Voice Play(const std::string& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetGlobalVolume(float volume) override { _globalVolume = volume; }

    void SetClipLength(const std::string& clip, Duration length) { _lengths[clip] = length; }
    void SetDefaultClipLength(Duration length) { _defaultLength = length; }

    // Every Play, in order.
    const std::vector<PlayedSound>& Played() const { return _played; }
    float GlobalVolume() const { return _globalVolume; }
    float VolumeOf(Voice voice) const;

private:
    struct VoiceState {
        Duration endsAt;
        bool loop;
        bool stopped = false;
        float volume;
    };

    static Duration Now();
    Duration LengthOf(const std::string& clip) const;

    std::vector<PlayedSound> _played;
    std::map<Voice, VoiceState> _voices;
    std::map<std::string, Duration> _lengths;
    Duration _defaultLength{1'000'000};
    Voice _nextVoice = 1;
    float _globalVolume = 1;
};

}  // namespace Velmo::Engine
