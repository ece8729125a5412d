// The outward actions and the rating popup as a player meets them, headless: the settings
// screen's contact, rate, share and more-games buttons and the popup tapped at their screen
// positions; what would be opened is recorded, and without a window it is only logged.
#include "app/scenes/game/GameServices.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/subjects/Subject.h"
#include "core/services/IOpenAddress.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "tests/app/game/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
namespace Rx = Velmo::Common::Rx;

namespace {

// Stands in for the system's opener and keeps each address in the order it was asked for, so a
// test can match addresses to taps by index.
class RecordingOpenAddress final : public Velmo::Platform::IOpenAddress {
public:
    // The view is copied into a string of its own, so the record outlives the caller's text. It is
    // stored before a failure is reported, so a subscriber to Unopened finds it already in
    // `opened`.
    void Open(std::string_view address) override {
        opened.emplace_back(address);
        if (failing) unopened.OnNext(std::string(address));
    }
    Rx::Observable<std::string> Unopened() override { return unopened.AsObservable(); }

    std::vector<std::string> opened;
    // As a system with no mail program or browser: every address comes back unopened.
    bool failing = false;
    Rx::Subject<std::string> unopened;
};

class OutreachSession : public GameSession {
public:
    // `openAddress` null: the headless default, which logs.
    explicit OutreachSession(std::shared_ptr<Velmo::Platform::IOpenAddress> openAddress,
                             std::optional<int> levelIndex = {})
        : GameSession(
              {.level = levelIndex, .recipe = {.headless = false, .openAddress = std::move(openAddress)}}) {}

    // Needs the game scene: call it only after EnterGame has succeeded. The same holds for Guid.
    const Velmo::Common::ApplicationConfig& Config() {
        return runtime.Game()->container->Resolve<Velmo::Common::ApplicationConfig>();
    }
    // Relies on the stream handing over the current user during Subscribe itself, as the
    // subscription ends right after; if no user comes by then, the result is empty.
    std::string Guid() {
        std::string guid;
        auto subscription =
            runtime.Game()->container->Resolve<Velmo::Common::User::IUserLoggedStream>().Subscribe(
                [&guid](const std::shared_ptr<Velmo::Common::User::User>& user) { guid = user->Guid(); });
        // The callback writes to a local string, so it must be detached before this method
        // returns.
        subscription.Dispose();
        return guid;
    }
};

// The buttons are tapped in a fixed order, contact, rate, share, other apps, and the recorded
// addresses are checked at indices 0 to 3 in that order.
TEST(Outreach, TheSettingsScreensOutwardButtonsOpenTheirAddresses) {
    auto recorder = std::make_shared<RecordingOpenAddress>();
    OutreachSession game(recorder);
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    for (const char* button : {"ContactButton", "RateButton", "ShareButton", "OtherAppsButton"})
        ASSERT_TRUE(game.Tap(std::string("SettingsView/Content/") + button)) << button;
    // Exactly one address for each tap; the assertion also guards the indexing that follows.
    ASSERT_EQ(recorder->opened.size(), 4U);
    const auto& config = game.Config();
    EXPECT_EQ(recorder->opened[0], "mailto:" + config.contactMail + "?body=user_id:" + game.Guid());
    EXPECT_EQ(recorder->opened[1], config.RatingUri());
    // Only the start of the share address is compared here; the link it shares is looked for in
    // the clipboard's text instead.
    EXPECT_EQ(recorder->opened[2].rfind("mailto:?body=", 0), 0U) << recorder->opened[2];
    EXPECT_EQ(recorder->opened[3], config.DeveloperPageUri());
    const std::string copied = game.runtime.Clipboard().Text();
    EXPECT_NE(copied.find(config.AttributionShareLink()), std::string::npos) << copied;
}

TEST(Outreach, WithoutAWindowEachActionIsLoggedInsteadOfOpened) {
    OutreachSession game(nullptr);
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    // The capture starts after the settings are open, so the check concerns the tap on the share
    // button.
    LogCapture log;
    ASSERT_TRUE(game.Tap("SettingsView/Content/ShareButton"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Open address: mailto:?body=")) << log.AllText();
    // The run's own clipboard takes the text, as the window's would.
    EXPECT_NE(game.runtime.Clipboard().Text().find(game.Config().AttributionShareLink()), std::string::npos);
}

// The first board entry makes the popup due, and it shows only after the player has gone home and
// entered the board again. The second half checks that its buttons stay within reach on other
// screens and that rating ends the prompt.
TEST(Outreach, ADueRatingPopupComesAtTheNextBoardEntryAndItsRateButtonOpensTheStoreForGood) {
    auto recorder = std::make_shared<RecordingOpenAddress>();
    // The shipped rule asks from level index 15 on, at a level reached at the first attempt.
    OutreachSession game(recorder, 15);
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.TapUntilShown("SplashView/PlayButton", ViewConstants::Gameboard));
    ASSERT_TRUE(game.TapUntilShown("GameboardView/TopBar/HomeButton", ViewConstants::Splash));
    ASSERT_TRUE(game.TapUntilShown("SplashView/PlayButton", ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Popups; }));
    auto& store = PlayerPrefsStream::GetInstance().Store();
    // The stored level is the session's starting index 15, and the prompt counts as shown once.
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptLevel), 15);
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptShown), 1);

    // Upright and wide screens, from the very flat 1000x300 to 2560x1440, with the popup open
    // throughout: both buttons must take touches in each.
    const std::pair<int, int> shapes[] = {{540, 960}, {1280, 720}, {1000, 300}, {400, 700}, {2560, 1440}};
    for (const auto& [width, height] : shapes) {
        Screen::SetSize(width, height);
        // A few frames let the layout follow the new size before the buttons are tested.
        game.runtime.Loop().StepFrames(3);
        for (const char* button : {"PopupsView/RatingPanel/RateButton", "PopupsView/RatingPanel/LaterButton"})
            EXPECT_TRUE(game.TakesTouches(*game.Object(button)))
                << button << " in " << width << "x" << height;
    }
    // The size is set through a static call and outlives the loop, so an upright size is put back
    // before play goes on.
    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(game.Tap("PopupsView/RatingPanel/RateButton"));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Shown() == ViewConstants::Gameboard; }));
    // Comparing the whole list shows that the rate button opened one address and that nothing else
    // in the test opened any.
    EXPECT_EQ(recorder->opened, std::vector<std::string>{game.Config().RatingUri()});
    // The stored level changes from 15 to -1, the same value the idle tests write to keep the
    // prompt out of their way.
    EXPECT_EQ(store.GetInt(PersistedKeys::RatingPromptLevel), -1);
}

}  // namespace
