// The board as the hint feature reaches it: reveal the next bought part of the solution.
#pragma once

class IBoardHints {
public:
    virtual ~IBoardHints() = default;
    virtual void UseHints() = 0;
};
