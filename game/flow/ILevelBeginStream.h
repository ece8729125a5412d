// One value per counted entry into the board view.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/levels/LevelStartData.h"

struct ILevelBeginStream : Velmo::Common::Rx::IObservable<Velmo::Common::LevelDesign::LevelStartData> {};
