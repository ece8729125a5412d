// Where the board reports each accepted move and each step back, for the move registration.
#pragma once

#include "game/levels/IntPair.h"

struct IMoveRegistration {
    virtual ~IMoveRegistration() = default;
    virtual void GoFromLastToCell(IntPair last, IntPair cell) = 0;
    virtual void GoBack() = 0;
};

// Bound while no move registration is composed: keeps the counts only.
class CountingMoveRegistration final : public IMoveRegistration {
public:
    void GoFromLastToCell(IntPair, IntPair) override { ++_moves; }
    void GoBack() override { ++_backs; }
    int Moves() const { return _moves; }
    int Backs() const { return _backs; }

private:
    int _moves = 0;
    int _backs = 0;
};
