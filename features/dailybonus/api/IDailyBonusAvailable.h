// Whether a daily bonus can be claimed, replayed to each subscriber; only changes.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "features/dailybonus/DailyBonusAvailableData.h"

struct IDailyBonusAvailable : Velmo::Common::Rx::IObservable<DailyBonusAvailableData> {};
