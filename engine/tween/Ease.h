// Easing curves: maps a tween's linear progress t in [0, 1] to the eased progress.
#pragma once

#include <string_view>

namespace Velmo::Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The curve of tweens that do not choose one.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Every curve gives 0 at t = 0 and 1 at t = 1; the back curves overshoot in between.
float Evaluate(Ease ease, float t);

std::string_view ToString(Ease ease);

}  // namespace Velmo::Engine
