// Whether the daily bonus can be claimed: for each state, nothing at once, then the next step of
// the cycle once its time has come (at once when it has). A step paying nothing is never offered.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"

struct DailyBonusState;
struct IDailyBonusTimeLeft;

class DailyBonusAvailable final
    : public Velmo::Common::Rx::RepeatableStream<DailyBonusAvailableData, IDailyBonusAvailable> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyBonusAvailable>;

    void Init(IDailyBonusTimeLeft& timeLeft, Velmo::Common::Rx::CompositeDisposable& disposable);

    // The step after the last claimed one, wrapping round to the first.
    static DailyBonusAvailableData NextStep(const DailyBonusState& state);
};
