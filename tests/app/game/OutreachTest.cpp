// The outward actions and the rating popup as a player meets them, headless: the settings
// screen's contact, rate, share and more-games buttons and the popup tapped at their screen
// positions; what would be opened is recorded, and without a window it is only logged.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/services/IOpenAddress.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/InputDispatcher.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

namespace {

class RecordingOpenAddress final : public Velmo::Platform::IOpenAddress {
public:
    void Open(std::string_view address) override { opened.emplace_back(address); }

    std::vector<std::string> opened;
};

class GameStart {
public:
    // `openAddress` null: the headless default, which logs.
    GameStart(std::shared_ptr<Velmo::Platform::IOpenAddress> openAddress,
              std::optional<int> levelIndex = {}) {
        Screen::Configure({1080, 1920, {}, 1, 60});
        if (openAddress) runtime.SetOpenAddress(std::move(openAddress));
        if (levelIndex) runtime.LevelJump().SetTargetLevel(*levelIndex);
        EXPECT_TRUE(runtime.Start());
    }

    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) runtime.Loop().Step();
        return condition();
    }
    GameObject* Object(std::string_view path) { return runtime.Scenes().Active().Find(path); }
    static Vector2 Middle(GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }
    bool Reachable(GameObject& object) {
        const auto hit = InputDispatcher::Raycast(Middle(object));
        for (const GameObject* node = hit ? &hit->graphic->Owner() : nullptr; node; node = node->Parent())
            if (node == &object) return true;
        return false;
    }
    // Taps the middle of the object at `path` once it can be reached; false if it never can.
    bool Tap(std::string_view path) {
        GameObject* object = nullptr;
        if (!StepUntil(
                [&] { return (object = Object(path)) && object->ActiveInHierarchy() && Reachable(*object); }))
            return false;
        runtime.Input().Enqueue(InputEvent::PointerDown(0, Middle(*object)));
        runtime.Input().Enqueue(InputEvent::PointerUp(0, Middle(*object)));
        runtime.Loop().Advance(std::chrono::milliseconds(400));
        return true;
    }
    int Shown() { return runtime.Game()->viewManager->CurrentView(); }
    // Taps `path` until `view` shows: the start screen holds input while its title comes in.
    bool TapUntilShown(std::string_view path, int view) {
        for (int attempt = 0; attempt < 10 && Shown() != view; ++attempt) Tap(path);
        return Shown() == view;
    }
    bool EnterGame() {
        return Tap(LoadingSceneBuilder::AcceptPath) &&
               StepUntil([this] { return runtime.Game() != nullptr && Shown() == ViewConstants::Splash; });
    }
    const Velmo::Common::ApplicationConfig& Config() {
        return runtime.Game()->container->Resolve<Velmo::Common::ApplicationConfig>();
    }
    std::string Guid() {
        std::string guid;
        auto subscription =
            runtime.Game()->container->Resolve<Velmo::Common::User::IUserLoggedStream>().Subscribe(
                [&guid](const std::shared_ptr<Velmo::Common::User::User>& user) { guid = user->Guid(); });
        subscription.Dispose();
        return guid;
    }

    Velmo::Testing::TempDir dir;
    GameRuntime runtime{dir.Path(), dir.Path()};
};

TEST(Outreach, TheSettingsScreensOutwardButtonsOpenTheirAddresses) {
    auto recorder = std::make_shared<RecordingOpenAddress>();
    GameStart game(recorder);
    ASSERT_TRUE(game.EnterGame());
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    for (const char* button : {"ContactButton", "RateButton", "ShareButton", "OtherAppsButton"})
        ASSERT_TRUE(game.Tap(std::string("SettingsView/Content/") + button)) << button;
    ASSERT_EQ(recorder->opened.size(), 4U);
    const auto& config = game.Config();
    EXPECT_EQ(recorder->opened[0], "mailto:" + config.contactMail + "?body=user_id:" + game.Guid());
    EXPECT_EQ(recorder->opened[1], config.RatingUri());
    EXPECT_EQ(recorder->opened[2].rfind("mailto:?body=", 0), 0U) << recorder->opened[2];
    EXPECT_EQ(recorder->opened[3], config.DeveloperPageUri());
    const std::string copied = game.runtime.Clipboard().Text();
    EXPECT_NE(copied.find(config.AttributionShareLink()), std::string::npos) << copied;
}

TEST(Outreach, WithoutAWindowEachActionIsLoggedInsteadOfOpened) {
    GameStart game(nullptr);
    ASSERT_TRUE(game.EnterGame());
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    LogCapture log;
    ASSERT_TRUE(game.Tap("SettingsView/Content/ShareButton"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Open address: mailto:?body=")) << log.AllText();
    // The run's own clipboard takes the text, as the window's would.
    EXPECT_NE(game.runtime.Clipboard().Text().find(game.Config().AttributionShareLink()), std::string::npos);
}

TEST(Outreach, ADueRatingPopupComesAtTheNextBoardEntryAndItsRateButtonOpensTheStoreForGood) {
    auto recorder = std::make_shared<RecordingOpenAddress>();
    // The shipped rule asks from level index 15 on, at a level reached at the first attempt.
    GameStart game(recorder, 15);
    ASSERT_TRUE(game.EnterGame());
    ASSERT_TRUE(game.TapUntilShown("SplashView/PlayButton", ViewConstants::Gameboard));
    ASSERT_TRUE(game.TapUntilShown("GameboardView/TopBar/HomeButton", ViewConstants::Splash));
    ASSERT_TRUE(game.TapUntilShown("SplashView/PlayButton", ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Popups; }));
    auto& store = PlayerPrefsStream::GetInstance().Store();
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptLevel), 15);
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptShown), 1);

    const std::pair<int, int> shapes[] = {{540, 960}, {1280, 720}, {1000, 300}, {400, 700}, {2560, 1440}};
    for (const auto& [width, height] : shapes) {
        Screen::SetSize(width, height);
        game.runtime.Loop().StepFrames(3);
        for (const char* button : {"PopupsView/RatingPanel/RateButton", "PopupsView/RatingPanel/LaterButton"})
            EXPECT_TRUE(game.Reachable(*game.Object(button))) << button << " in " << width << "x" << height;
    }
    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(game.Tap("PopupsView/RatingPanel/RateButton"));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Gameboard; }));
    EXPECT_EQ(recorder->opened, std::vector<std::string>{game.Config().RatingUri()});
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptLevel), -1);
}

}  // namespace
