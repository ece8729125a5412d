// On the whole daily puzzle entry: shown exactly while the player's progression reaches the
// configured minimum. Follows the states from its injection on, since it waits hidden for the
// first one.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"
#include "features/dailypuzzle/DailyPuzzleData.h"

struct IDailyPuzzleStream;

class DailyPuzzleVisibilityBehaviour final : public Velmo::Engine::Component {
public:
    void Init(IDailyPuzzleStream& dailyPuzzleStream);

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
