// The completed level, once per completion, after the progression has been saved.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

struct ILevelCompleteStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {};
