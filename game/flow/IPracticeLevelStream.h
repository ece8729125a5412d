// Completed levels the player chose to replay for practice, as level records marked `Practice`.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

#include <cstdint>

struct IPracticeLevelStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {
    // Replays the main level at `levelIndex`; ignored unless the player has completed it.
    virtual void Practise(std::int32_t levelIndex) = 0;
};
