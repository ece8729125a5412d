#include "engine/audio/ToneSynth.h"

#include "engine/math/Vector.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Velmo::Engine {

namespace {

enum class Wave { Sine, Triangle, Square, Noise };

// One sound after the previous: a pitch sweeping from `from` to `to` Hz.
struct Note {
    float from;
    float to;
    float seconds;
    Wave wave = Wave::Sine;
    float volume = 0.5F;
};

using Recipe = std::vector<Note>;

const std::map<std::string_view, Recipe>& Recipes() {
    static const std::map<std::string_view, Recipe> recipes{
        {"buttonOk", {{880, 880, 0.07F}}},
        {"buttonPlay", {{660, 660, 0.06F}, {990, 990, 0.09F}}},
        {"buttonSettings", {{520, 520, 0.07F, Wave::Triangle}}},
        {"buttonHints", {{700, 700, 0.05F}, {880, 880, 0.05F}, {1050, 1050, 0.08F}}},
        {"buttonBack", {{660, 440, 0.1F, Wave::Triangle}}},
        {"newScaneryUnlocked", {{523, 523, 0.1F}, {659, 659, 0.1F}, {784, 784, 0.1F}, {1046, 1046, 0.22F}}},
        {"boardApparition", {{220, 660, 0.22F, Wave::Triangle, 0.4F}}},
        {"reward",
         {{784, 784, 0.07F, Wave::Square, 0.3F},
          {988, 988, 0.07F, Wave::Square, 0.3F},
          {1175, 1175, 0.16F, Wave::Square, 0.3F}}},
        {"titleApparition", {{330, 880, 0.25F, Wave::Triangle, 0.4F}}},
        {"levelFinished", {{523, 523, 0.12F}, {659, 659, 0.12F}, {784, 784, 0.12F}, {1046, 1046, 0.3F}}},
        {"gameSelection", {{1200, 1200, 0.03F, Wave::Sine, 0.35F}}},
        {"gameDeselection", {{700, 700, 0.03F, Wave::Sine, 0.35F}}},
        {"gaugeComplete", {{880, 1320, 0.2F}, {0, 0, 0.08F, Wave::Noise, 0.12F}}},
    };
    return recipes;
}

Recipe Blip(std::string_view clip) {
    std::uint32_t hash = 2166136261U;
    for (const char c : clip) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
    const auto pitch = static_cast<float>(400 + hash % 400);
    return {{pitch, pitch, 0.08F}};
}

float Oscillator(Wave wave, float phase, Random& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - std::floor(phase + 0.5F)) - 1;
        case Wave::Square:
            return phase - std::floor(phase) < 0.5F ? 1.0F : -1.0F;
        case Wave::Noise:
            return noise.Value() * 2 - 1;
    }
    return 0;
}

// Attack and release of a few milliseconds, so notes start and end without a click.
float Envelope(std::size_t index, std::size_t count, int sampleRate) {
    const auto ramp = static_cast<float>(sampleRate) * 0.005F;
    const float in = static_cast<float>(index) / ramp;
    const float out = static_cast<float>(count - 1 - index) / ramp;
    return std::clamp(std::min(in, out), 0.0F, 1.0F);
}

}  // namespace

SynthesizedClip ToneSynth::Synthesize(std::string_view clip, int sampleRate) {
    const auto found = Recipes().find(clip);
    const Recipe recipe = found != Recipes().end() ? found->second : Blip(clip);
    SynthesizedClip result{{}, found != Recipes().end()};
    Random noise(7);
    for (const Note& note : recipe) {
        const auto count = static_cast<std::size_t>(note.seconds * static_cast<float>(sampleRate));
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            phase += Lerp(note.from, note.to, t) / static_cast<float>(sampleRate);
            const float value =
                Oscillator(note.wave, phase, noise) * note.volume * Envelope(i, count, sampleRate);
            result.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
        }
    }
    return result;
}

std::optional<Duration> ToneSynth::Length(std::string_view clip) {
    const auto found = Recipes().find(clip);
    if (found == Recipes().end()) return std::nullopt;
    float seconds = 0;
    for (const Note& note : found->second) seconds += note.seconds;
    return std::chrono::duration_cast<Duration>(std::chrono::duration<float>(seconds));
}

const std::vector<std::string_view>& ToneSynth::KnownClips() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, recipe] : Recipes()) all.push_back(name);
        return all;
    }();
    return names;
}

}  // namespace Velmo::Engine
