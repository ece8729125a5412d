// The game's sound effects made in code: each clip name has a short recipe of tones, sweeps
// and noise with a soft attack and release, so no sound files ship. A name without a recipe
// gets a plain blip whose pitch follows from the name, so every clip is audible.
#pragma once

#include "engine/loop/Scheduler.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

struct SynthesizedClip {
    // Mono, signed 16-bit.
    std::vector<std::int16_t> samples;
    // False when the name had no recipe and the blip was used.
    bool known = true;
};

class ToneSynth {
public:
    static SynthesizedClip Synthesize(std::string_view clip, int sampleRate);
    // How long the clip sounds; none for a name without a recipe.
    static std::optional<Duration> Length(std::string_view clip);
    // The clip names that have recipes: the sound events of the game.
    static const std::vector<std::string_view>& KnownClips();
};

}  // namespace Velmo::Engine
