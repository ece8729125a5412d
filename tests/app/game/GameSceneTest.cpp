// The whole game as a player starts it, headless: consent on the loading scene, then the game
// scene's views and board, driven by pointer events at the screen positions of what is drawn.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/config/ApplicationConfig.h"
#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputDispatcher.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "features/board/BoardBehaviour.h"
#include "features/board/CellBehaviour.h"
#include "features/savestatus/SaveStatusNotice.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Velmo::Engine;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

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

TEST(GameScene, FileStorageFollowsTheDataFolderOfTheRun) {
    GameSession game;
    EXPECT_EQ(Velmo::Common::DataStorage::FilePath("probe", Velmo::Common::StorageMethod::Json),
              game.dir.Path() / "probe.json");
}

bool NoticeShown(GameRuntime& runtime, std::string& text) {
    GameObject* banner = runtime.Scenes().Active().Find(std::string(SaveStatusNotice::ObjectName) + "/" +
                                                        SaveStatusNotice::BannerName);
    if (banner == nullptr || !banner->ActiveInHierarchy()) return false;
    text = banner->GetComponentInChildren<Label>()->Text();
    return true;
}

TEST(GameScene, ASavedGameThatCannotBeWrittenShowsItsProgressAndSaysNothingIsSaved) {
    Velmo::Testing::TempDir dir;
    {
        SqliteSettingsStore store(dir.Path());
        PlayerPrefsStream::Configure(store);
        Velmo::Common::ApplicationConfig config;
        Localization localization(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n");
        Velmo::Common::User::User user(config, localization);
        user.Progression(17);
        store.SetInt(PersistedKeys::GdprState, 1);
    }
    std::filesystem::create_directory(dir.Path() / "settings.sqlite3-wal");
    Screen::Configure({1080, 1920, {}, 1, 60});
    GameRuntime runtime(dir.Path());
    ASSERT_TRUE(runtime.Start());
    std::string text;
    for (int frame = 0; frame < 600 && (runtime.Game() == nullptr || !NoticeShown(runtime, text)); ++frame)
        runtime.Loop().Step();
    ASSERT_NE(runtime.Game(), nullptr);
    ASSERT_TRUE(NoticeShown(runtime, text));
    EXPECT_NE(text.find("can only be read"), std::string::npos) << text;
    EXPECT_NE(text.find("nothing you play now is saved"), std::string::npos) << text;
    int progression = -1;
    runtime.Game()
        ->container->Resolve<Velmo::Common::User::IUserProgressStream>()
        .Subscribe([&progression](int value) { progression = value; })
        .Dispose();
    EXPECT_EQ(progression, 17) << "a new player replaced the saved one";
}

TEST(GameScene, ASavedGameThatCannotBeOpenedAtAllIsNotCoveredByANewPlayer) {
    Velmo::Testing::TempDir dir;
    Velmo::Testing::TempDir elsewhere;
    Velmo::Testing::WriteBytes(elsewhere.Path() / "saved", "a saved game kept elsewhere");
    std::filesystem::create_symlink(elsewhere.Path() / "saved", dir.Path() / "settings.sqlite3");
    LogCapture log;
    GameRuntime runtime(dir.Path());
    EXPECT_FALSE(runtime.Start());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot start the game: the saved game")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a new player would hide it")) << log.AllText();
    EXPECT_EQ(runtime.Game(), nullptr);
    EXPECT_EQ(Velmo::Testing::ReadBytes(elsewhere.Path() / "saved"), "a saved game kept elsewhere");
}

TEST(GameScene, TheSaveNoticeStaysHiddenWhileSavesGoThrough) {
    GameSession game;
    for (int frame = 0; frame < 300; ++frame) game.runtime.Loop().Step();
    std::string text;
    EXPECT_FALSE(NoticeShown(game.runtime, text)) << text;
}

}  // namespace
