// The level whose board is (re)built; late subscribers get the latest.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

struct ILevelInitializedStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {
};
