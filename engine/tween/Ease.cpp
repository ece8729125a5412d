/*
 * Computes the easing curves from a few short formulas and gives each its name. Evaluate settles
 * both ends itself and picks a formula only for progress strictly between them. An "out" curve is
 * its "in" curve turned around, 1 - in(1 - t), and the quad, cubic and back "in-out" curves are
 * built by InOut.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Velmo::Engine {

namespace {
// The usual overshoot of the back curves (about 10 %).
constexpr float BackOvershoot = 1.70158F;
constexpr float HalfPi = std::numbers::pi_v<float> / 2;

float InBack(float t) {
    // Negative until t passes about 0.63, where the bracket changes sign: t = 0.5 gives about
    // -0.088.
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}

// Runs an "in" curve on the first half and its mirror on the second.
template <typename In>
float InOut(float t, In in) {
    // Both halves meet at 0.5. With a square, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1
    // - 0.125 = 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Progress outside the range is held at the ends, and the exact 0 and 1 keep rounding in the
    // formulas out of the first and last pose.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return x * x * x; });
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOut(t, InBack);
    }
    // Reached only by a value that is no enumerator; it then moves linearly.
    return t;
}

std::string_view ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
    }
    return "?";
}

}  // namespace Velmo::Engine
