// Levels played for practice, as level records marked `Practice`: the boards opened from shared
// codes and the completed levels the player chose to replay from the level list.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

#include <cstdint>

struct IPracticeLevelStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {
    // Replays the main level at `levelIndex`; ignored unless the player has completed it.
    virtual void Practise(std::int32_t levelIndex) = 0;
};
