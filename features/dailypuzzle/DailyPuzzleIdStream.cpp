/*
 * Maps each daily puzzle state to its levelId; the mapping itself does not filter out a repeated
 * id.
 */
#include "features/dailypuzzle/DailyPuzzleIdStream.h"

#include "core/rx/operators/Select.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"

namespace Rx = Velmo::Common::Rx;

void DailyPuzzleIdStream::Init(IDailyPuzzleStream& dailyPuzzleStream) {
    SetObservable(dailyPuzzleStream | Rx::Select([](const DailyPuzzleData& data) { return data.levelId; }));
}
