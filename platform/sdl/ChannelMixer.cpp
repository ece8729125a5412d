/*
 * Holds a row of channels, each a view of samples with a read position, and advances them as
 * output is asked for. Play overwrites a channel's whole state, Mix moves the positions on through
 * Channel::AddTo, and a channel is free again once its clip ends or Halt stops it. Channel numbers
 * go through at(), so one out of range throws, and so does FreeChannel's -1 when it is passed on
 * unchecked.
 */
#include "platform/sdl/ChannelMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Velmo::Sdl {

namespace {
float Clamped(float volume) {
    return std::clamp(volume, 0.0F, 1.0F);
}

// Clamps before the cast, since a larger value does not fit 16 bits: two channels that sum to
// 60000 come out as 32767.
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
    // Block by block, channel by channel: a silent channel costs nothing, and the sum needs no heap
    // on the audio thread.
    constexpr std::size_t Block = 256;
    // The last block may be shorter: 600 samples go as 256, 256 and 88.
    for (std::size_t start = 0; start < out.size(); start += Block) {
        const auto part = out.subspan(start, std::min(Block, out.size() - start));
        std::array<float, Block> sum{};
        for (auto& channel : _channels) channel.AddTo({sum.data(), part.size()});
        // The old contents of `out` are ignored. The master volume applies before the clamp, so at
        // 0.5 a sum of 60000 fits again as 30000.
        std::transform(part.begin(), part.end(), sum.begin(), part.begin(),
                       [this](std::int16_t, float mixed) { return ToSample(mixed * _master); });
    }
}

void ChannelMixer::Channel::AddTo(std::span<float> sum) {
    for (auto& mixed : sum) {
        // Tested for each sample because a clip can end inside a block; the rest of the sum then
        // stays as it was.
        if (!playing) return;
        mixed += static_cast<float>(samples[position]) * volume;
        // Wrapping right after the last sample keeps the position valid for the next read and lets
        // a loop go on without a gap.
        if (++position == samples.size()) {
            position = 0;
            playing = loop;
        }
    }
}

}  // namespace Velmo::Sdl
