#include "platform/sdl/ChannelMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmo::Sdl {

namespace {
float Clamped(float volume) {
    return std::clamp(volume, 0.0F, 1.0F);
}

std::int16_t ToSample(float value) {
    constexpr float Low = std::numeric_limits<std::int16_t>::min();
    constexpr float High = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(value, Low, High)));
}
}  // namespace

ChannelMixer::ChannelMixer(int channels) : _channels(static_cast<std::size_t>(channels)) {}

int ChannelMixer::FreeChannel() const {
    const auto free =
        std::find_if(_channels.begin(), _channels.end(), [](const Channel& c) { return !c.playing; });
    return free == _channels.end() ? -1 : static_cast<int>(free - _channels.begin());
}

void ChannelMixer::Play(int channel, std::span<const std::int16_t> samples, float volume, bool loop) {
    // An empty clip has nothing to play, and would have no sample to stop at.
    _channels.at(static_cast<std::size_t>(channel)) = {samples, 0, Clamped(volume), loop, !samples.empty()};
}

void ChannelMixer::Halt(int channel) {
    _channels.at(static_cast<std::size_t>(channel)).playing = false;
}

bool ChannelMixer::Playing(int channel) const {
    return _channels.at(static_cast<std::size_t>(channel)).playing;
}

void ChannelMixer::SetVolume(int channel, float volume) {
    _channels.at(static_cast<std::size_t>(channel)).volume = Clamped(volume);
}

void ChannelMixer::SetMasterVolume(float volume) {
    _master = Clamped(volume);
}

float ChannelMixer::Gain(int channel) const {
    const Channel& mixed = _channels.at(static_cast<std::size_t>(channel));
    return mixed.playing ? mixed.volume * _master : 0.0F;
}

void ChannelMixer::Mix(std::span<std::int16_t> out) {
    for (auto& sample : out) {
        float sum = 0;
        for (auto& channel : _channels) sum += channel.Next();
        sample = ToSample(sum * _master);
    }
}

float ChannelMixer::Channel::Next() {
    if (!playing) return 0;
    const float value = static_cast<float>(samples[position]) * volume;
    if (++position == samples.size()) {
        position = 0;
        playing = loop;
    }
    return value;
}

}  // namespace Velmo::Sdl
