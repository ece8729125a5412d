// The game's own loading bar while the game's own scene is built behind it, headless.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velmo::Engine;

TEST(LoadingProgress, TheBarFillsInStepsWhileTheGameSceneIsBuiltAfterConsent) {
    Screen::Configure({1080, 1920, {}, 1, 60});
    Velmo::Testing::TempDir dir;
    GameRuntime runtime{dir.Path()};
    ASSERT_TRUE(runtime.Start());
    std::vector<float> fills;
    runtime.Loop().AddSystem([&] {
        if (runtime.Scenes().ActiveIndex() != LoadingSceneBuilder::LoadingSceneIndex) return false;
        const float fill = runtime.Scenes()
                               .Active()
                               .Find(LoadingSceneBuilder::BarFillPath)
                               ->GetComponent<Image>()
                               ->fillAmount;
        if (fills.empty() || fills.back() != fill) fills.push_back(fill);
        return false;
    });
    const auto raycaster = [&runtime] {
        return runtime.Scenes()
            .Active()
            .Find(LoadingSceneBuilder::CanvasPath)
            ->GetComponent<GraphicRaycaster>();
    };
    for (int frame = 0; frame < 600 && !raycaster()->Enabled(); ++frame) runtime.Loop().Step();
    ASSERT_TRUE(raycaster()->Enabled()) << "the consent panel waits for an answer";
    EXPECT_EQ(fills, std::vector<float>{0.0F}) << "nothing loads before the answer";

    const auto centre = runtime.Scenes()
                            .Active()
                            .Find(LoadingSceneBuilder::AcceptPath)
                            ->GetComponent<RectTransform>()
                            ->ScreenPosition();
    runtime.Input().Enqueue(InputEvent::PointerDown(0, centre));
    runtime.Input().Enqueue(InputEvent::PointerUp(0, centre));
    for (int frame = 0; frame < 600 && runtime.Game() == nullptr; ++frame) runtime.Loop().Step();
    ASSERT_NE(runtime.Game(), nullptr);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_GE(std::count_if(fills.begin(), fills.end(), [](float fill) { return fill > 0 && fill < 1; }), 2)
        << "the bar shows the build part done";
    EXPECT_EQ(fills.back(), 1.0F);
}
