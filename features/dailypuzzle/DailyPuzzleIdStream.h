// The identifier of the daily puzzle on offer, from each daily-puzzle state: what the level flow
// picks the daily level by.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SimpleStream.h"
#include "game/flow/IDailyPuzzleIdStream.h"

struct IDailyPuzzleStream;

class DailyPuzzleIdStream final : public Velmo::Common::Rx::SimpleStream<int, IDailyPuzzleIdStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyPuzzleIdStream>;

    void Init(IDailyPuzzleStream& dailyPuzzleStream);
};
