/*
 * Simulates playback by bookkeeping. Play logs the request and computes an end time, and IsPlaying
 * compares that with the scheduler's clock. Stopped and finished voices stay in the map, so their
 * volume can still be read.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/ToneSynth.h"
#include "engine/loop/FrameLoop.h"

namespace Velmo::Engine {

// Without a current frame loop time stands at 0, so a clip started then does not run out by
// itself.
Duration NullAudioDevice::Now() {
    return FrameLoop::HasCurrent() ? FrameLoop::Current().GetScheduler().Now() : Duration{0};
}

IAudioDevice::Voice NullAudioDevice::Play(const std::string& clip, float volume, bool loop) {
    const Duration now = Now();
    _played.push_back({clip, volume, loop, now});
    const Voice voice = _nextVoice++;
    // The end is fixed here; a clip length set later affects only later plays. A one-second clip
    // started at 2 s is playing until just before 3 s.
    _voices[voice] = {now + LengthOf(clip), loop, false, volume};
    return voice;
}

Duration NullAudioDevice::LengthOf(const std::string& clip) const {
    if (const auto set = _lengths.find(clip); set != _lengths.end()) return set->second;
    return ToneSynth::Length(clip).value_or(_defaultLength);
}

void NullAudioDevice::Stop(Voice voice) {
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.stopped = true;
}

bool NullAudioDevice::IsPlaying(Voice voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end() || found->second.stopped) return false;
    return found->second.loop || Now() < found->second.endsAt;
}

void NullAudioDevice::SetVolume(Voice voice, float volume) {
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.volume = volume;
}

float NullAudioDevice::VolumeOf(Voice voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() ? found->second.volume : 0;
}

}  // namespace Velmo::Engine
