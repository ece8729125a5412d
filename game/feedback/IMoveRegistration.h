// Where the board reports each accepted move and each step back, for the move registration.
#pragma once

#include "game/levels/IntPair.h"

struct IMoveRegistration {
    virtual ~IMoveRegistration() = default;
    virtual void GoFromLastToCell(IntPair last, IntPair cell) = 0;
    virtual void GoBack() = 0;
};
