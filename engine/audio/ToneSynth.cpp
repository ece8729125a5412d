/*
 * Renders short clips as 16-bit samples from small note recipes. Synthesize looks the name up, or
 * derives a single blip from it, then runs each note through an oscillator, a decay and an
 * envelope. Length and KnownClips read the same table, so durations and names follow any change to
 * a recipe.
 */
#include "engine/audio/ToneSynth.h"

#include "engine/math/Vector.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Velmo::Engine {

namespace {

enum class Wave { Sine, Bell, Triangle, Noise };

// One sound after the previous: a pitch sweeping from `from` to `to` Hz, fading by `decay` (the
// exponent of its fall over the note) so chimes ring out instead of stopping flat.
struct Note {
    float from;
    float to;
    float seconds;
    Wave wave = Wave::Sine;
    float volume = 0.5F;
    // The level falls as exp(-decay * t), with t going from 0 to 1 over the note: 0 holds the
    // level, and 3 leaves about 5% at the end.
    float decay = 0;
};

using Recipe = std::vector<Note>;

// Every clip peaks well below full scale, so the few that sound together are not clipped.
constexpr float Headroom = 0.7F;

// Keys are views of string literals, which live as long as the program.
const std::map<std::string_view, Recipe>& Recipes() {
    static const std::map<std::string_view, Recipe> recipes{
        {"buttonOk", {{880, 880, 0.08F, Wave::Bell, 0.5F, 3}}},
        {"buttonPlay", {{660, 660, 0.06F, Wave::Bell}, {990, 990, 0.12F, Wave::Bell, 0.5F, 3}}},
        {"buttonSettings", {{520, 520, 0.07F, Wave::Triangle, 0.5F, 2}}},
        {"buttonHints",
         {{700, 700, 0.05F, Wave::Bell},
          {880, 880, 0.05F, Wave::Bell},
          {1050, 1050, 0.12F, Wave::Bell, 0.5F, 3}}},
        {"buttonBack", {{660, 440, 0.1F, Wave::Triangle, 0.5F, 1}}},
        {"newScaneryUnlocked",
         {{523, 523, 0.1F, Wave::Bell},
          {659, 659, 0.1F, Wave::Bell},
          {784, 784, 0.1F, Wave::Bell},
          {1046, 1046, 0.35F, Wave::Bell, 0.5F, 4}}},
        {"boardApparition", {{220, 660, 0.22F, Wave::Triangle, 0.45F, 1}}},
        {"reward",
         {{784, 784, 0.07F, Wave::Bell},
          {988, 988, 0.07F, Wave::Bell},
          {1175, 1175, 0.25F, Wave::Bell, 0.5F, 4}}},
        {"titleApparition", {{330, 880, 0.25F, Wave::Triangle, 0.45F, 1}}},
        {"levelFinished",
         {{523, 523, 0.12F, Wave::Bell},
          {659, 659, 0.12F, Wave::Bell},
          {784, 784, 0.12F, Wave::Bell},
          {1046, 1046, 0.4F, Wave::Bell, 0.5F, 4}}},
        {"gameSelection", {{1200, 1200, 0.035F, Wave::Sine, 0.5F, 1}}},
        {"gameDeselection", {{700, 560, 0.04F, Wave::Sine, 0.5F, 1}}},
        {"gaugeComplete", {{880, 1320, 0.2F, Wave::Bell}, {0, 0, 0.08F, Wave::Noise, 0.15F, 3}}},
    };
    return recipes;
}

// Gives a clip without a recipe a pitch from 400 to 799 Hz that depends only on its name; a
// remainder of 250 gives 650 Hz. Two names can share a pitch.
Recipe Blip(std::string_view clip) {
    std::uint32_t hash = 2166136261U;
    for (const char c : clip) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
    const auto pitch = static_cast<float>(400 + hash % 400);
    return {{pitch, pitch, 0.08F, Wave::Bell}};
}

// Phase counts cycles, not radians, so one whole unit is one period for the three tonal waves.
// Noise ignores it and draws a new value for each sample.
float Oscillator(Wave wave, float phase, Random& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Bell:
            // A soft octave over the tone rounds it like a struck bar.
            return 0.8F * std::sin(2 * std::numbers::pi_v<float> * phase) +
                   0.2F * std::sin(4 * std::numbers::pi_v<float> * phase);
        case Wave::Triangle:
            // The distance to the nearest whole cycle, stretched to -1..1: phase 0 gives -1, 0.25
            // gives 0 and 0.5 gives 1.
            return 4 * std::abs(phase - std::floor(phase + 0.5F)) - 1;
        case Wave::Noise:
            return noise.Value() * 2 - 1;
    }
    return 0;
}

// Attack and release of a few milliseconds, so notes start and end without a click.
float Envelope(std::size_t index, std::size_t count, int sampleRate) {
    // The ramp lasts 5 ms, which is 240 samples at 48000 Hz, so sample 120 of a longer note has a
    // gain of 0.5. The first and last samples are silent.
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
    // The fixed seed makes a clip with noise come out the same on each call.
    Random noise(7);
    for (const Note& note : recipe) {
        // Part samples are cut off: 0.035 s at 22050 Hz is 771.75 and gives 771.
        const auto count = static_cast<std::size_t>(note.seconds * static_cast<float>(sampleRate));
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            // Adding up small steps keeps the wave continuous while the pitch sweeps. At 44100 Hz
            // a tone of 880 Hz advances about 0.02 cycle per sample.
            phase += Lerp(note.from, note.to, t) / static_cast<float>(sampleRate);
            const float value = Oscillator(note.wave, phase, noise) * note.volume * Headroom *
                                std::exp(-note.decay * t) * Envelope(i, count, sampleRate);
            // The loudest notes in use have volume 0.5, so with Headroom they peak near 0.35 *
            // 32767, about 11468, well inside 16 bits. A louder recipe must keep the product
            // within 1.
            result.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
        }
    }
    return result;
}

// Sums the notes, so "buttonPlay" lasts 0.06 + 0.12 = 0.18 s. A name without a recipe gives no
// length, although Synthesize would make a blip for it; NullAudioDevice then uses its default.
std::optional<Duration> ToneSynth::Length(std::string_view clip) {
    const auto found = Recipes().find(clip);
    if (found == Recipes().end()) return std::nullopt;
    float seconds = 0;
    for (const Note& note : found->second) seconds += note.seconds;
    return std::chrono::duration_cast<Duration>(std::chrono::duration<float>(seconds));
}

// Collected once, in the map's sorted order.
const std::vector<std::string_view>& ToneSynth::KnownClips() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, recipe] : Recipes()) all.push_back(name);
        return all;
    }();
    return names;
}

}  // namespace Velmo::Engine
