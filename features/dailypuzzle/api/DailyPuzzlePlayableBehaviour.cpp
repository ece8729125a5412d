/*
 * Switches its own object on or off from each daily puzzle state.
 */
#include "features/dailypuzzle/api/DailyPuzzlePlayableBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"

namespace Rx = Velmo::Common::Rx;

void DailyPuzzlePlayableBehaviour::Init(IDailyPuzzleStream& dailyPuzzleStream) {
    _subscription =
        Rx::ScopedDisposable((dailyPuzzleStream | Rx::DoOnNext([this](const DailyPuzzleData& data) {
                                  // The subscription ends in OnDestroy, not on deactivation, so a
                                  // later state can show the object again.
                                  Owner().SetActive(!data.waitingForNextTiming);
                              })).Subscribe(Rx::IgnoreValues<DailyPuzzleData>()));
}
