// The authored difficulty ramp of the shipped levels: the design items of the main progression
// and of the daily puzzles, and which item each level uses.
#pragma once

#include "tools/levels/DesignPlan.h"

class DesignRamp {
public:
    static DesignPlan Main();
    static DesignPlan Daily();
};
