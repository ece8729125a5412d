// A board the player asked to practise, from a shared code (`velmo --open CODE`), until the
// game takes it to open it. Each request is announced, so the game need not look for one.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/subjects/Subject.h"
#include "game/levels/LevelCode.h"

#include <optional>

class PracticeRequest {
public:
    void Open(const Velmo::Common::LevelDesign::LevelCodeData& code) {
        _pending = code;
        _opened.OnNext(Velmo::Common::Rx::unit);
    }
    bool Pending() const { return _pending.has_value(); }
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> Take() {
        auto taken = _pending;
        _pending.reset();
        return taken;
    }
    // A unit at each Open.
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> Opened() const { return _opened.AsObservable(); }

private:
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> _pending;
    Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> _opened;
};
