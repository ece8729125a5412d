// Checks the daily puzzle's state every second (the first check right after the first
// subscription) and publishes it when it changes. UTC time throughout.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "features/dailypuzzle/IDailyPuzzleStream.h"
#include "game/config/streams/IDailyPuzzleConfigStream.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
}

class DailyPuzzleStream final : public Velmo::Common::Rx::SharedStream<DailyPuzzleData, IDailyPuzzleStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyPuzzleStream>;

    void Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream, IDailyPuzzleConfigStream& config);
};
