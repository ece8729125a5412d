// On the daily puzzle's play button: shown exactly while no waiting period runs. Follows the
// states from its injection on, since the entry it belongs to waits hidden for the first one.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"
#include "features/dailypuzzle/DailyPuzzleData.h"

struct IDailyPuzzleStream;

class DailyPuzzlePlayableBehaviour final : public Velmo::Engine::Component {
public:
    void Init(IDailyPuzzleStream& dailyPuzzleStream);

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
