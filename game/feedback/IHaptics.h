// Plays the board's vibration patterns on whatever the device has to shake.
#pragma once

#include "game/feedback/HapticKind.h"

struct IHaptics {
    virtual ~IHaptics() = default;
    // False on a device that cannot vibrate at all: vibration then stays off.
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticKind kind) = 0;
};
