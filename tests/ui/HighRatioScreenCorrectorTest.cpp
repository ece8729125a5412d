// The canvas correction in window shapes on both sides of the 9:16 reference, one resize after
// another.
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/widgets/HighRatioScreenCorrector.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

namespace {

struct CorrectedCanvas {
    FrameLoop loop;
    Scene scene{"screen", loop};
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;

    CorrectedCanvas() {
        Screen::Configure({1080, 1920, {}, 1, 60});
        auto& root = scene.CreateObject("canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {1080, 1920};
        canvas->matchWidthOrHeight = 1;
        camera = &root.CreateChild("camera").AddComponent<Camera>();
        camera->fieldOfView = 60;
        canvas->worldCamera = camera;
        root.AddComponent<HighRatioScreenCorrector>();
    }
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        loop.Step();
    }
};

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
    CorrectedCanvas world;
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        world.Resize(shape.width, shape.height);
        EXPECT_EQ(world.canvas->referenceResolution.x, shape.reference.x);
        EXPECT_EQ(world.canvas->referenceResolution.y, shape.reference.y);
        EXPECT_FLOAT_EQ(world.camera->fieldOfView, shape.fieldOfView);
        const Vector2 size = world.canvas->Size();
        EXPECT_GE(size.x, 1080 - 0.5F) << "the reference width is on screen";
        EXPECT_GE(size.y, 1920 - 0.5F) << "the reference height is on screen";
    }
}

}  // namespace
