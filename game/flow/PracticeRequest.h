// A board the player asked to practise, from a shared code (`velmo --open CODE`), until the
// game takes it to open it.
#pragma once

#include "game/levels/LevelCode.h"

#include <optional>

class PracticeRequest {
public:
    void Open(const Velmo::Common::LevelDesign::LevelCodeData& code) { _pending = code; }
    bool Pending() const { return _pending.has_value(); }
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> Take() {
        auto taken = _pending;
        _pending.reset();
        return taken;
    }

private:
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> _pending;
};
