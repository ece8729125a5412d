// Sums the clips playing on a fixed set of channels into mono signed 16-bit samples: each channel
// at its own volume, the master volume over the sum, the result clamped. It holds no lock: its
// owner locks it against the audio callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmo::Sdl {

class ChannelMixer {
public:
    explicit ChannelMixer(int channels);

    // The first channel that plays nothing, or -1.
    int FreeChannel() const;
    // The samples must outlive the play; volumes are clamped to [0, 1].
    void Play(int channel, std::span<const std::int16_t> samples, float volume, bool loop);
    void Halt(int channel);
    bool Playing(int channel) const;
    void SetVolume(int channel, float volume);
    void SetMasterVolume(float volume);
    // The factor the channel's samples are mixed with, master volume included; 0 when it is silent.
    float Gain(int channel) const;
    // Fills `out` with the next samples; a clip that reaches its end frees its channel.
    void Mix(std::span<std::int16_t> out);

private:
    struct Channel {
        std::span<const std::int16_t> samples;
        std::size_t position = 0;
        float volume = 0;
        bool loop = false;
        bool playing = false;

        // Adds the next samples to `sum`, as far as the clip goes.
        void AddTo(std::span<float> sum);
    };

    std::vector<Channel> _channels;
    float _master = 1;
};

}  // namespace Velmo::Sdl
