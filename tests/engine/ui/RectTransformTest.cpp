/*
 * Checks the layout arithmetic that takes a rectangle from its anchors and offsets through its
 * parents and the canvas scale to screen pixels, and back again. Canvas coordinates start at the
 * centre of the canvas and screen coordinates at the lower-left corner, so expected values add
 * half the canvas size and then multiply by the scale factor. Tests that depend on a particular
 * screen size set it before they read any layout.
 */
#include "UiWorld.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;
using Velmo::Engine::Testing::UiWorld;

namespace {
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
}
}  // namespace

TEST(CanvasScaleFactor, MatchesWidthHeightOrABlend) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // Match 0 takes the width ratio and match 1 the height ratio, as in 2340 / 1920 = 1.21875. In
    // between the ratios blend geometrically: width ratio 2 and height ratio 1 at match 0.5 give
    // the square root of 2, not 1.5.
    const Case cases[] = {
        {{540, 960}, 0, 0.5F},
        {{1080, 2340}, 0, 1},
        {{1080, 2340}, 1, 1.21875F},
        {{2160, 1920}, 0.5F, 1.41421356F},  // width twice the reference, height the same
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaleFactor({1080, 1920}, c.match, c.screen), c.expected, 1e-5F);
    }
}

TEST(RectTransform, PlacesAnchoredRectanglesThroughTheParentChain) {
    UiWorld world;
    Screen::SetSize(540, 960);  // half the reference: one canvas unit is half a pixel
    GameObject& canvas = world.AddCanvas("canvas");
    EXPECT_EQ(canvas.GetComponent<Canvas>()->Size(), (Vector2{1080, 1920}));

    auto& panel = canvas.CreateChild("panel").AddComponent<RectTransform>();
    panel.Stretch();
    panel.SetOffsetMin({100, 200});
    panel.SetOffsetMax({-100, -200});
    // Stretched over 1080 x 1920, the insets take 100 from the left and right and 200 from the top
    // and bottom.
    EXPECT_EQ(panel.Size(), (Vector2{880, 1520}));

    auto& button = panel.Owner().CreateChild("button").AddComponent<RectTransform>();
    button.anchorMin = button.anchorMax = {0, 1};  // the panel's upper-left corner
    button.pivot = {0, 1};
    button.sizeDelta = {200, 100};
    button.anchoredPosition = {10, -10};
    // Its upper-left corner is at canvas (-540 + 100 + 10, 960 - 200 - 10) = (-430, 750).
    const auto corners = button.ScreenCorners();
    ExpectNear(corners[0], {(-430 + 540) * 0.5F, (650 + 960) * 0.5F});
    ExpectNear(corners[2], {(-230 + 540) * 0.5F, (750 + 960) * 0.5F});
    // In pixels the button spans x 55 to 155 and y 805 to 855, so 850 is just inside and 870 just
    // above.
    EXPECT_TRUE(button.ContainsScreenPoint({60, 850}));
    EXPECT_FALSE(button.ContainsScreenPoint({60, 870}));
}

TEST(RectTransform, ScalesAndTurnsAboutThePivot) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    auto& parent = canvas.CreateChild("parent").AddComponent<RectTransform>();
    parent.localEulerAngles = {0, 0, 90};
    parent.localScale = {2, 2, 1};
    auto& child = parent.Owner().CreateChild("child").AddComponent<RectTransform>();
    child.anchoredPosition = {100, 0};
    child.sizeDelta = {10, 10};
    // Right of the parent's pivot, scaled twice and turned a quarter anticlockwise: above it.
    ExpectNear(child.ScreenPosition(), UiWorld::OnScreen({0, 200}));
    // The point lies 4 right of and 6 above the child's pivot. Undoing the quarter turn gives (6,
    // -4), and undoing the scale of 2 gives (3, -2).
    const auto local = child.ScreenToLocal(UiWorld::OnScreen({4, 206}));
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {3, -2});  // (dx, dy) on screen is (dy, -dx) / 2 locally

    child.localEulerAngles = {60, 0, 0};  // a tilt about x halves the drawn height
    const auto corners = child.ScreenCorners();
    // These two corners span the height: 10 units, times the parent's 2, times cos 60 = 0.5, is 10
    // again.
    EXPECT_NEAR((corners[1] - corners[0]).Length(), 10, 1e-3F);  // the parent's scale, halved
}

TEST(RectTransform, CannotMapThePointIntoAFlattenedRectangle) {
    UiWorld world;
    auto& rect = world.AddCanvas("canvas").CreateChild("hand").AddComponent<RectTransform>();
    rect.localScale = {0, 0, 0};
    // A scale of zero has no inverse, so the result is empty, and the hit test below fails even at
    // the rectangle's own position.
    EXPECT_FALSE(rect.ScreenToLocal({10, 10}).has_value());
    EXPECT_FALSE(rect.ContainsScreenPoint(UiWorld::OnScreen({0, 0})));
}

TEST(RectTransform, OffsetsMoveOneEdgeAndKeepTheOther) {
    UiWorld world;
    auto& rect = world.AddCanvas("canvas").CreateChild("banner").AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5F, 0};
    rect.sizeDelta = {0, 300};
    const Vector2 top = rect.OffsetMax();
    rect.SetOffsetMin(rect.OffsetMin() + Vector2{0, 90});  // the bottom rises by 90
    EXPECT_EQ(rect.OffsetMax(), top);
    EXPECT_EQ(rect.Size(), (Vector2{1080, 210}));
    // The pivot sits on the bottom edge, so raising that edge by 90 moves the anchored position by
    // 90 and cuts the height from 300 to 210.
    EXPECT_EQ(rect.anchoredPosition, (Vector2{0, 90}));
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilTheFrontEndSetsOne) {
    UiWorld world;
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 60, 1080, 2190});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1080, 2190}));
    // Sizes below one pixel are raised to 1 on each axis.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Size(), (Vector2{1, 1}));
}

TEST(Canvas, ConvertsScreenPixelsToCanvasUnits) {
    UiWorld world;
    Screen::SetSize(1080, 2340);
    auto& canvas = *world.AddCanvas("canvas").GetComponent<Canvas>();
    canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.21875F);
    ExpectNear(canvas.Size(), {886.1538F, 1920});
    // The top right pixel maps to half the canvas size, 886.15 / 2 and 1920 / 2.
    ExpectNear(canvas.ScreenToCanvas({1080, 2340}), {443.0769F, 960});
    canvas.referenceResolution = {1080, 2340};  // a taller reference keeps the full width
    ExpectNear(canvas.Size(), {1080, 2340});
}
