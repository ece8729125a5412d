// A burst of particles over the board when a level is completed, in the theme's celebration
// colours (its emitter carries the themed component).
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/flow/ILevelCompleteStream.h"

class CelebrationBurstBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::LevelDesign::LevelStartData,
                                                             Velmo::Engine::ParticleEmitter> {
public:
    static constexpr int Particles = 48;

    void Init(ILevelCompleteStream& levelCompleteStream);
};
