// The interpolation the snapping controls move with: min + t x |min - max|, signed towards max.
// t is not clamped, so a late frame may overshoot a little before the snap settles.
#pragma once

#include <cmath>

inline float UnclampedLerp(float min, float max, float t) {
    const float distance = std::abs(min - max) * t;
    return max >= min ? min + distance : min - distance;
}
