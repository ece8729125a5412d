/*
 * Switches the whole entry on or off from the visible flag of each state.
 */
#include "features/dailypuzzle/api/DailyPuzzleVisibilityBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"

namespace Rx = Velmo::Common::Rx;

void DailyPuzzleVisibilityBehaviour::Init(IDailyPuzzleStream& dailyPuzzleStream) {
    _subscription =
        Rx::ScopedDisposable((dailyPuzzleStream | Rx::DoOnNext([this](const DailyPuzzleData& data) {
                                  // Deactivation leaves the subscription in place, so the entry
                                  // can appear once a later state allows it.
                                  Owner().SetActive(data.visible);
                              })).Subscribe(Rx::IgnoreValues<DailyPuzzleData>()));
}
