// The whole game as a player starts it, headless: consent on the loading scene, then the game
// scene's views and board, driven by pointer events at the screen positions of what is drawn.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "features/board/BoardBehaviour.h"
#include "features/board/CellBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Velmo::Engine;

namespace {

class GameSession {
public:
    GameSession() {
        Screen::Configure({1080, 1920, {}, 1, 60});
        EXPECT_TRUE(runtime.Start());
    }

    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            runtime.Loop().Step();
        }
        return condition();
    }
    void Tap(Vector2 at) {
        runtime.Input().Enqueue(InputEvent::PointerDown(0, at));
        runtime.Input().Enqueue(InputEvent::PointerUp(0, at));
        runtime.Loop().Advance(std::chrono::milliseconds(400));
    }
    static Vector2 Middle(const Component& component) {
        const auto corners = component.Owner().GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }
    // Taps until the view manager shows `view`: the start screen holds input while its title
    // comes in, as a player who taps again would find.
    bool TapUntilShown(const Component& button, int view) {
        for (int attempt = 0; attempt < 10 && Shown() != view; ++attempt) Tap(Middle(button));
        return Shown() == view;
    }
    int Shown() { return runtime.Game()->viewManager->CurrentView(); }
    bool Reaches(const Component& component, Vector2 at) {
        const auto hit = InputDispatcher::Raycast(at);
        return hit && &hit->graphic->Owner() == &component.Owner();
    }
    bool BoardShown() {
        const auto shown = Canvas::ShownRootCanvases();
        const Canvas* board = runtime.Game()->board->Owner().GetComponent<Canvas>();
        return std::find(shown.begin(), shown.end(), board) != shown.end();
    }

    Velmo::Testing::TempDir dir;
    GameRuntime runtime{dir.Path()};
};

TEST(GameScene, AFirstLaunchAcceptsConsentThenWalksTheViewsWithTheBoardOnlyWhereItBelongs) {
    GameSession game;
    const auto accept = [&game]() -> RectTransform* {
        GameObject* object = game.runtime.Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
        return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<RectTransform>()
                                                                : nullptr;
    };
    ASSERT_TRUE(game.StepUntil(
        [&] { return accept() != nullptr && game.Reaches(*accept(), GameSession::Middle(*accept())); }));
    game.Tap(GameSession::Middle(*accept()));
    ASSERT_TRUE(game.StepUntil([&game] { return game.runtime.Game() != nullptr; }));
    GameScene& scene = *game.runtime.Game();
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Splash; }));
    const auto reachableCells = [&game, &scene] {
        const auto& cells = scene.board->Hints();
        return std::count_if(cells.begin(), cells.end(), [&game](CellBehaviour* cell) {
            return game.Reaches(*cell, GameSession::Middle(*cell));
        });
    };

    ASSERT_TRUE(game.TapUntilShown(*scene.settingsButton, ViewConstants::Settings));
    EXPECT_FALSE(game.BoardShown());
    game.runtime.Input().Enqueue(InputEvent::KeyDown(Key::Escape));
    game.runtime.Input().Enqueue(InputEvent::KeyUp(Key::Escape));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Splash; }, 10));

    ASSERT_TRUE(game.TapUntilShown(*scene.playButton, ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([&scene] { return scene.board->IsInputEnabled(); }));
    EXPECT_TRUE(game.BoardShown());
    EXPECT_EQ(reachableCells(), static_cast<long>(scene.board->Hints().size()));

    ASSERT_TRUE(game.TapUntilShown(*scene.homeButton, ViewConstants::Splash));
    EXPECT_TRUE(game.BoardShown()) << "the start screen shows the board dimmed behind it";
    EXPECT_EQ(reachableCells(), 0) << "but no touch reaches it";

    ASSERT_TRUE(game.TapUntilShown(*scene.settingsButton, ViewConstants::Settings));
    EXPECT_FALSE(game.BoardShown());
    EXPECT_EQ(reachableCells(), 0);
}

}  // namespace
