// The safe-area movers: each moves its element clear of one unsafe band by the band's height in
// canvas units, follows a resized window without drifting, and leaves alone what has no band.
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/widgets/SafeAreaBottomAdd.h"
#include "ui/widgets/SafeAreaBottomReduce.h"
#include "ui/widgets/SafeAreaTopAdd.h"
#include "ui/widgets/SafeAreaTopReduce.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Velmo::Engine;

namespace {

// An element 200 x 100 at the centre of a canvas of reference height 2340, with the mover M.
struct MovedElement {
    FrameLoop loop;
    Scene scene{"safe", loop};
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    SafeAreaBase* mover = nullptr;

    template <class M>
    static std::unique_ptr<MovedElement> With(int marginReducer = 0) {
        auto world = std::make_unique<MovedElement>();
        auto& root = world->scene.CreateObject("canvas");
        root.AddComponent<RectTransform>();
        world->canvas = &root.AddComponent<Canvas>();
        world->canvas->referenceResolution = {1080, 2340};
        world->canvas->matchWidthOrHeight = 1;
        auto& element = root.CreateChild("element");
        world->rect = &element.AddComponent<RectTransform>();
        world->rect->sizeDelta = {200, 100};
        auto& mover = element.AddComponent<M>();
        mover.canvasScaler = world->canvas;
        mover.marginReducer = marginReducer;
        world->mover = &mover;
        world->loop.Step();
        return world;
    }
    void Show(int width, int height, Rect safeArea) {
        Screen::SetSize(width, height);
        Screen::SetSafeArea(safeArea);
        loop.Step();
    }
};

struct Moved {
    Vector2 position;
    Vector2 offsetMin;
    Vector2 offsetMax;
};

Moved Where(const RectTransform& rect) {
    return {rect.anchoredPosition, rect.OffsetMin(), rect.OffsetMax()};
}

void ExpectAt(const RectTransform& rect, const Moved& expected) {
    const Moved actual = Where(rect);
    EXPECT_FLOAT_EQ(actual.position.x, expected.position.x);
    EXPECT_FLOAT_EQ(actual.position.y, expected.position.y);
    EXPECT_FLOAT_EQ(actual.offsetMin.y, expected.offsetMin.y);
    EXPECT_FLOAT_EQ(actual.offsetMax.y, expected.offsetMax.y);
}

struct MoverCase {
    const char* name;
    std::function<std::unique_ptr<MovedElement>()> make;
    // Where the element is on a 1080 x 2340 screen whose safe area leaves 90 pixels at the top
    // and 60 at the bottom, one canvas unit per pixel; then with the same bands on a screen of
    // half the size, two canvas units per pixel.
    Moved notched;
    Moved halfSize;
};

TEST(SafeArea, EachMoverClearsItsBandByTheBandsHeightInCanvasUnits) {
    const MoverCase cases[] = {
        {"bottom add",
         [] { return MovedElement::With<SafeAreaBottomAdd>(); },
         {{0, 60}, {-100, 10}, {100, 110}},
         {{0, 120}, {-100, 70}, {100, 170}}},
        {"bottom reduce",
         [] { return MovedElement::With<SafeAreaBottomReduce>(); },
         {{0, 30}, {-100, 10}, {100, 50}},
         {{0, 60}, {-100, 70}, {100, 50}}},
        // 90 pixels less the margin the element already keeps.
        {"top add",
         [] { return MovedElement::With<SafeAreaTopAdd>(20); },
         {{0, -70}, {-100, -120}, {100, -20}},
         {{0, -160}, {-100, -210}, {100, -110}}},
        {"top reduce",
         [] { return MovedElement::With<SafeAreaTopReduce>(); },
         {{0, -45}, {-100, -50}, {100, -40}},
         {{0, -90}, {-100, -50}, {100, -130}}},
    };
    const Rect notch{0, 60, 1080, 2340 - 90 - 60};
    for (const MoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen{{1080, 2340, {}, 1, 60}};
        const auto world = c.make();
        ExpectAt(*world->rect, {{0, 0}, {-100, -50}, {100, 50}});

        world->Show(1080, 2340, notch);
        ExpectAt(*world->rect, c.notched);

        world->Show(540, 1170, {0, 60, 540, 1170 - 90 - 60});
        ExpectAt(*world->rect, c.halfSize);
        world->Show(1080, 2340, notch);
        ExpectAt(*world->rect, c.notched);

        world->Show(1080, 2340, {});
        ExpectAt(*world->rect, {{0, 0}, {-100, -50}, {100, 50}});
    }
}

TEST(SafeArea, AMoverFollowsTheCanvasReferenceHeightAndKeepsOtherMoves) {
    Screen screen{{1080, 2340, {0, 0, 1080, 2250}, 1, 60}};
    const auto world = MovedElement::With<SafeAreaTopAdd>();
    EXPECT_FLOAT_EQ(world->rect->anchoredPosition.y, -90);

    // Something else moves the element; a taller canvas doubles the shift, and both stay.
    world->rect->anchoredPosition.y += 15;
    world->canvas->referenceResolution.y = 4680;
    world->loop.Step();
    EXPECT_FLOAT_EQ(world->rect->anchoredPosition.y, 15 - 180);
}

TEST(SafeArea, AMoverWithoutItsCanvasLeavesTheElementAlone) {
    Screen screen{{1080, 2340, {0, 60, 1080, 2190}, 1, 60}};
    const auto world = MovedElement::With<SafeAreaBottomAdd>();
    world->mover->canvasScaler = nullptr;
    world->rect->anchoredPosition = {};
    world->Show(540, 1170, {0, 60, 540, 1020});
    EXPECT_EQ(world->rect->anchoredPosition, Vector2{});
}

}  // namespace
