// The developer's level jump, as the debug console edits it: writing a target level also raises
// the flag that asks the game to jump there, and announces the request.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/subjects/Subject.h"

class LevelJumpOptions {
public:
    // A progression: 0 is the first level.
    int TargetLevel() const { return _targetLevel; }
    void SetTargetLevel(int level) {
        _targetLevel = level;
        changeLevel = true;
        _requested.OnNext(Velmo::Common::Rx::unit);
    }
    // A unit at each SetTargetLevel.
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> Requested() const {
        return _requested.AsObservable();
    }

    bool changeLevel = false;

private:
    int _targetLevel = 0;
    Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> _requested;
};
