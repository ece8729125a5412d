// The board's vibration requests; the vibration controller plays them when vibration is on.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/feedback/HapticKind.h"

struct IUserWantsToUseVibration : Velmo::Common::Rx::IObservable<HapticKind> {};
