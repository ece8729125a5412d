// The practice level of each board opened from a shared code, for the level loop to build.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

struct IPracticeLevelStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {};
