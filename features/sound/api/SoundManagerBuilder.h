// Builds the sound manager with its effect pool and music player. Build it once per run, in a
// scene that outlives the game scene.
#pragma once

namespace Velmo::Engine {
class Scene;
}

class SoundManager;

class SoundManagerBuilder {
public:
    // Enough for a quick drag's selections to overlap the sound of a view coming in.
    static constexpr int EffectVoices = 6;

    static SoundManager& Build(Velmo::Engine::Scene& scene);
};
