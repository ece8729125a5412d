// The vibration patterns the board can ask for, numbered as the haptics plug-in numbers them.
#pragma once

enum class HapticKind : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};
