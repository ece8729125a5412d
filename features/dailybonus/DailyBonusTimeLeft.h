// How long until the next daily bonus, from the last claim time (stored under "dbt", or the first
// start's) and the configured interval; evaluated again on every claim, every configuration and
// every return of the application to the foreground. Local time throughout.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "features/dailybonus/DailyBonusStateText.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "game/daily/IDailyBonusTimeLeft.h"

#include <cstdint>

struct IDailyBonusObtained;

class DailyBonusTimeLeft final
    : public Velmo::Common::Rx::RepeatableStream<DailyBonusState, IDailyBonusTimeLeft> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyBonusTimeLeft>;

    void Init(IDailyBonusConfigStream& config, IDailyBonusObtained& obtained,
              Velmo::Common::Rx::CompositeDisposable& disposable);

    // The stored claim time in local ticks; a missing or unreadable one is replaced by now, saved.
    static std::int64_t GetSavedLastSessionDailyBonusDate();
    // The state at local time `now` for a claim at `claimTicks`.
    static DailyBonusState Evaluate(const DailyBonusConfig& config, std::int64_t claimTicks,
                                    std::int64_t now);
};
