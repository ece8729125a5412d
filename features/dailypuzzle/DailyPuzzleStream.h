// Publishes the daily puzzle's state when it changes, checked in each frame the game runs and
// when the waiting period ends. UTC time throughout.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/SerialDisposable.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"
#include "game/config/streams/IDailyPuzzleConfigStream.h"
#include "game/user/IUserLoggedStream.h"

#include <cstdint>

class DailyPuzzleStream final : public Velmo::Common::Rx::SharedStream<DailyPuzzleData, IDailyPuzzleStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyPuzzleStream>;

    void Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream, IDailyPuzzleConfigStream& config);

private:
    void CheckAtPeriodEnd(const DailyPuzzleData& data);

    Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> _periodEnds;
    Velmo::Common::Rx::SerialDisposable _periodEnd;
    // The end the timer is set for; 0 when none is.
    std::int64_t _armedFor = 0;
};
