// The canvas correction in window shapes on both sides of the 9:16 reference, one resize after
// another; its variant corrected on enabling; the camera field of view set from the screen shape.
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/HighRatioScreenCorrectorBehaviour.h"
#include "ui/widgets/HorizontalFov.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

namespace {

// A 1080 x 1920 canvas with a 60-degree camera and a corrector that reacts to the screen size as
// frames run.
struct CorrectedCanvas {
    Screen screen;
    FrameLoop loop;
    Scene scene{"screen", loop};
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;

    CorrectedCanvas() {
        auto& root = scene.CreateObject("canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {1080, 1920};
        // Matching the height makes the canvas as tall as its reference, with a width that follows
        // the screen shape: a reference height of 2430 on 400 x 900 gives a width of 2430 x 400 /
        // 900 = 1080.
        canvas->matchWidthOrHeight = 1;
        camera = &root.CreateChild("camera").AddComponent<Camera>();
        camera->fieldOfView = 60;
        canvas->worldCamera = camera;
        // Added last, so the corrector finds the reference resolution and the camera already set.
        root.AddComponent<HighRatioScreenCorrector>();
    }
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        // The correction happens within a frame, so a new size has no effect on the canvas
        // reference until this step.
        loop.Step();
    }
};

// A screen size with the reference resolution and field of view expected after the correction.
struct ShapeCase {
    int width;
    int height;
    Vector2 reference;
    float fieldOfView;
};

TEST(HighRatioScreenCorrector, KeepsTheReferenceOnWideScreensAndStretchesItsHeightOnTallOnes) {
    // In this order, so that wide shapes also follow tall ones.
    const ShapeCase cases[] = {
        {1080, 1920, {1080, 1920}, 60},
        // 2340 / 1920 = 1.21875 times taller; the camera widens by 1.21875 x 0.9.
        {1080, 2340, {1080, 2340}, 60 * 1.21875F * 0.9F},
        {1440, 1920, {1080, 1920}, 60},
        {1280, 720, {1080, 1920}, 60},
        // 900 / (1920 x 400 / 1080) = 1.265625: the height 2430 exactly.
        {400, 900, {1080, 2430}, 60 * 1.265625F * 0.9F},
        {1000, 300, {1080, 1920}, 60},
    };
    // One world serves all the shapes, so a correction that built on the previous result would
    // fail. After 1080 x 2340 has widened the camera to 65.8125 degrees, 1440 x 1920 must bring
    // back exactly 60 and a height of 1920.
    CorrectedCanvas world;
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        world.Resize(shape.width, shape.height);
        EXPECT_EQ(world.canvas->referenceResolution.x, shape.reference.x);
        EXPECT_EQ(world.canvas->referenceResolution.y, shape.reference.y);
        EXPECT_FLOAT_EQ(world.camera->fieldOfView, shape.fieldOfView);
        const Vector2 size = world.canvas->Size();
        // The half unit allows for rounding in the canvas scale.
        EXPECT_GE(size.x, 1080 - 0.5F) << "the reference width is on screen";
        EXPECT_GE(size.y, 1920 - 0.5F) << "the reference height is on screen";
    }
}

// A canvas of reference 1080 x 1920 whose 60-degree camera a HighRatioScreenCorrectorBehaviour
// corrects each time it is enabled.
struct EnabledCorrection {
    Screen screen;
    FrameLoop loop;
    Scene scene{"screen", loop};
    HighRatioScreenCorrectorConfig config;
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    HighRatioScreenCorrectorBehaviour* corrector = nullptr;

    // The camera gets its 60 degrees before the corrector is added, because that is the value the
    // corrector returns to on a wide screen. The corrector is left disabled, so a test decides on
    // which screen it is next enabled.
    EnabledCorrection(float ratioForCamera, bool ignoreCam) {
        config.ratioForCamera = ratioForCamera;
        auto& root = scene.CreateObject("canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {1080, 1920};
        camera = &root.CreateChild("camera").AddComponent<Camera>();
        camera->fieldOfView = 60;
        canvas->worldCamera = camera;
        corrector = &root.AddComponent<HighRatioScreenCorrectorBehaviour>();
        corrector->config = &config;
        corrector->ignoreCam = ignoreCam;
        corrector->SetEnabled(false);
    }
    // The size is set first because the correction runs inside SetEnabled(true), without a frame.
    // Disabling beforehand makes a second call a real change of state again.
    void EnableOn(int width, int height) {
        Screen::SetSize(width, height);
        corrector->SetEnabled(false);
        corrector->SetEnabled(true);
    }
};

// The camera factor multiplies the height ratio for the camera alone; the expected reference
// height does not depend on it or on ignoreCam.
struct EnabledCase {
    const char* name;
    float ratioForCamera;
    bool ignoreCam;
    int width;
    int height;
    float referenceHeight;
    float fieldOfView;
};

TEST(HighRatioScreenCorrectorBehaviour, CorrectsWhenEnabledWithTheConfiguredCameraFactor) {
    const EnabledCase cases[] = {
        // 2340 / 1920 = 1.21875.
        {"taller", 1, false, 1080, 2340, 2340, 73.125F},
        {"wider", 1, false, 1440, 1920, 1920, 60},
        // 2304 / 1920 = 1.2, times 0.8 is 0.96: the canvas grows, the camera does not.
        {"factor below one", 0.8F, false, 1080, 2304, 2304, 60},
        {"camera ignored", 1, true, 1080, 2340, 2340, 60},
    };
    for (const EnabledCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, since the corrector remembers the screen it last corrected
        // for.
        EnabledCorrection world(c.ratioForCamera, c.ignoreCam);
        world.EnableOn(c.width, c.height);
        EXPECT_EQ(world.canvas->referenceResolution.x, 1080);
        EXPECT_EQ(world.canvas->referenceResolution.y, c.referenceHeight);
        EXPECT_FLOAT_EQ(world.camera->fieldOfView, c.fieldOfView);
    }
}

// The corrector skips a screen it has already handled, so values changed by hand survive being
// enabled again.
TEST(HighRatioScreenCorrectorBehaviour, EnabledAgainOnTheSameScreenChangesNothingAndFollowsANewOne) {
    EnabledCorrection world(1, false);
    world.EnableOn(1080, 2340);
    // 45 and 2000 are marks: a correction for 1080 x 2340 would overwrite them with 73.125 and
    // 2340.
    world.camera->fieldOfView = 45;
    world.canvas->referenceResolution.y = 2000;
    world.EnableOn(1080, 2340);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView, 45);
    EXPECT_EQ(world.canvas->referenceResolution.y, 2000);
    // A frame on a new screen alone does not correct: only enabling does.
    Screen::SetSize(1440, 1920);
    world.loop.Step();
    EXPECT_EQ(world.canvas->referenceResolution.y, 2000);
    world.EnableOn(1440, 1920);
    // The results come from the original 1920 and 60, not from the marks 2000 and 45.
    EXPECT_EQ(world.canvas->referenceResolution.y, 1920);
    EXPECT_FLOAT_EQ(world.camera->fieldOfView, 60) << "the field of view it woke up with";
}

// The angle scales in proportion to height over width relative to 16:9, and is then clamped. For
// 1440 x 1920 that is 60 x 0.75 = 45. For 1920 x 1080 it is about 19, raised to 40, and for 720 x
// 2340 about 110, lowered to 90.
TEST(HorizontalFov, KeepsTheHorizontalExtentOfItsTargetShapeWithinItsRange) {
    struct Case {
        int width;
        int height;
        float fieldOfView;
    };
    // Target 60 degrees at 9:16, range 40 to 90.
    const Case cases[] = {
        {1080, 1920, 60}, {1080, 2340, 73.125F}, {1440, 1920, 45}, {1920, 1080, 40}, {720, 2340, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        Screen screen{{c.width, c.height, {}, 1, 60}};
        FrameLoop loop;
        Scene scene{"camera", loop};
        auto& object = scene.CreateObject("camera");
        auto& camera = object.AddComponent<Camera>();
        auto& fov = object.AddComponent<HorizontalFov>();
        // Set before the first step, which is when the field of view is computed. The 60-degree
        // target is the component's default.
        fov.range = {40, 90};
        loop.Step();
        EXPECT_FLOAT_EQ(camera.fieldOfView, c.fieldOfView);
    }
}

}  // namespace
