/*
 * Checks the easing curves at their ends, outside their range and at chosen points between.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmo::Engine;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Casting the counter covers all curves only while InOutBack is the last enumerator and the
    // values run on from 0 without gaps.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        const auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(ToString(ease));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
        // Times outside 0 to 1 are held at the ends, so an overshooting frame cannot carry a tween
        // past its target.
        EXPECT_FLOAT_EQ(Evaluate(ease, -0.5F), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.5F), 1);
    }
}

TEST(Ease, MidpointsMatchTheirCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out curves are sampled in both halves: InOutQuad gives 2 * 0.25^2 = 0.125 and,
    // mirrored, 1 - 2 * 0.25^2 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25F, 0.25F},
        {Ease::InSine, 0.5F, 1 - std::cos(0.25F * 3.14159265F)},  // 0.2929
        {Ease::OutSine, 0.5F, std::sin(0.25F * 3.14159265F)},     // 0.7071
        {Ease::InOutSine, 0.25F, (1 - std::cos(0.25F * 3.14159265F)) / 2},
        {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InOutQuad, 0.25F, 0.125F},
        {Ease::InOutQuad, 0.75F, 0.875F},
        {Ease::OutCubic, 0.5F, 0.875F},
        // Out-back overshoots: 1 + 2.70158 * 0.5^3 + 1.70158 * 0.5^2 = 1.0877
        {Ease::OutBack, 0.5F, 1.0876975F},
        {Ease::InBack, 0.5F, -0.0876975F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5F);
    }
}
