// The game's own loading bar while the game's own scene is built behind it, headless.
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velmo::Engine;

// A system added to the loop samples the bar as the frames run, so the test sees the values it
// passes through and not just the last one.
TEST(LoadingProgress, TheBarFillsInStepsWhileTheGameSceneIsBuiltAfterConsent) {
    GameSession game({.recipe = {.headless = false}});
    GameRuntime& runtime = game.runtime;
    std::vector<float> fills;
    runtime.Loop().AddSystem([&] {
        // The bar belongs to the loading scene; once another scene is active there is nothing to
        // look up.
        if (runtime.Scenes().ActiveIndex() != LoadingSceneBuilder::LoadingSceneIndex) return false;
        const float fill = runtime.Scenes()
                               .Active()
                               .Find(LoadingSceneBuilder::BarFillPath)
                               ->GetComponent<Image>()
                               ->fillAmount;
        // Only changes are kept: samples 0, 0, 0.4, 0.4, 1 become 0, 0.4, 1.
        if (fills.empty() || fills.back() != fill) fills.push_back(fill);
        return false;
    });
    const auto raycaster = [&runtime] {
        return runtime.Scenes()
            .Active()
            .Find(LoadingSceneBuilder::CanvasPath)
            ->GetComponent<GraphicRaycaster>();
    };
    ASSERT_TRUE(game.StepUntil([&] { return raycaster()->Enabled(); }))
        << "the consent panel waits for an answer";
    // A single entry of 0 shows that the bar never moved during the wait.
    EXPECT_EQ(fills, std::vector<float>{0.0F}) << "nothing loads before the answer";

    const auto centre = runtime.Scenes()
                            .Active()
                            .Find(LoadingSceneBuilder::AcceptPath)
                            ->GetComponent<RectTransform>()
                            ->ScreenPosition();
    game.Touch(centre);
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // Repeats were dropped and the values rise, so a count of 2 means two different partly filled
    // states.
    EXPECT_GE(std::count_if(fills.begin(), fills.end(), [](float fill) { return fill > 0 && fill < 1; }), 2)
        << "the bar shows the build part done";
    EXPECT_EQ(fills.back(), 1.0F);
}
