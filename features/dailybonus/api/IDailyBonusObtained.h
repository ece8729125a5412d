// One value per paid daily bonus. Obtained claims the bonus on offer, at the given local time;
// a call while nothing is on offer, or before a player is logged in, does nothing.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "features/dailybonus/DailyBonusObtainedData.h"

#include <cstdint>

struct IDailyBonusObtained : Velmo::Common::Rx::IObservable<DailyBonusObtainedData> {
    virtual void Obtained(std::int64_t obtainedLocalTicks) = 0;
};
