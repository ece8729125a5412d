// Ads as a player meets them in the whole game, headless: the consent answer reaching the ad
// network, the banner under the board, and full-window videos that keep every touch from the game
// while they play and give the game back within a few frames once they are gone.
#include "app/scenes/game/GameServices.h"
#include "core/di/Container.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ads/IAdNetworkInterstitialClickedStream.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"
#include "game/flow/ViewConstants.h"
#include "platform/sim/ads/AdScreen.h"
#include "platform/sim/ads/SimulatedAdNetwork.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Platform::AdScreen;
using Velmo::Platform::SimulatedAdNetwork;

namespace {

// Every load filled at once and a short video, so each case reaches its ad quickly.
struct FillingNetwork {
    // Each test declares this before its game, so the values are in the environment from the
    // game's start and are removed only after the game is destroyed.
    FillingNetwork() {
        setenv("VELMO_ADS_FILL_RATE", "1", 1);
        setenv("VELMO_ADS_ERROR_RATE", "0", 1);
        setenv("VELMO_ADS_LOAD_LATENCY_MS", "300", 1);
        setenv("VELMO_ADS_VIDEO_LENGTH_MS", "2000", 1);
    }
    ~FillingNetwork() {
        // The variables are removed, not set back to an earlier value. An override of one of them
        // inside a test must therefore end before this object does.
        for (const char* name : {"VELMO_ADS_FILL_RATE", "VELMO_ADS_ERROR_RATE", "VELMO_ADS_LOAD_LATENCY_MS",
                                 "VELMO_ADS_VIDEO_LENGTH_MS"})
            unsetenv(name);
    }
};

// Ads close by themselves only when `headless`; otherwise a video waits for its close button.
class AdsGame : public GameSession {
public:
    explicit AdsGame(const std::filesystem::path& dataDir, bool headless = false)
        : GameSession({.dataDir = dataDir, .recipe = {.headless = headless}, .frameLimit = 900}) {}

    // The cast to a reference throws std::bad_cast when the container holds another
    // implementation, so a wrongly wired game stops the test here.
    SimulatedAdNetwork& Network() {
        return dynamic_cast<SimulatedAdNetwork&>(
            runtime.Game()->container->Resolve<Velmo::Platform::IAdNetworkSdk>());
    }
    // Needs a running game: the object must already be in the persistent scene, which is separate
    // from the active one where the tests find the game's views.
    AdScreen& Screen() { return *runtime.Scenes().Persistent().Find("AdScreen")->GetComponent<AdScreen>(); }
    // Once the start screen has come in, its play button takes touches.
    bool PlayReachable() {
        return StepUntil([this] { return TakesTouches(runtime.Game()->playButton->Owner()); });
    }
    // Taps the start screen's play button and counts the clicks that reach it within `frames`.
    int ClicksOnPlay(int frames) {
        // The listener lives only for this call. Disconnecting it before the return keeps its
        // reference to the local counter valid and stops repeated calls from adding up. The touch
        // goes to the button's middle whatever lies over it, so 0 means that the click did not get
        // through in time.
        int clicks = 0;
        auto connection = runtime.Game()->playButton->AddClickListener([&clicks] { ++clicks; });
        Touch(Middle(*runtime.Game()->playButton));
        runtime.Loop().StepFrames(frames);
        connection.Disconnect();
        return clicks;
    }
};

// Two games on one data directory act as a restart: the first turns the given consent into a
// refusal, and the second must start from what was stored.
TEST(Ads, TheStoredConsentReachesTheNetworkAtStartAndTheSwitchPassesEachChangeOn) {
    FillingNetwork filling;
    Velmo::Testing::TempDir data;
    {
        // The block destroys the first game before the second opens the same directory, so the two
        // never share it at one time.
        AdsGame first(data.Path());
        ASSERT_NE(first.EnterGame(), nullptr);
        EXPECT_EQ(first.Network().Consent(), true) << "the answer just given";
        ASSERT_TRUE(first.Tap("SplashView/SettingsButton"));
        ASSERT_TRUE(first.Tap("SettingsView/Content/ConsentRow/Toggle"));
        EXPECT_EQ(first.Network().Consent(), false);
    }
    AdsGame second(data.Path());
    ASSERT_NE(second.ReachStartScreen(), nullptr);
    EXPECT_EQ(second.Network().Consent(), false) << "the stored refusal, before any ad is loaded";
    ASSERT_TRUE(second.Tap("SplashView/SettingsButton"));
    const auto* slider = second.runtime.Scenes()
                             .Active()
                             .Find("SettingsView/Content/ConsentRow/Toggle")
                             ->GetComponent<Slider>();
    // Any position on the lower half counts as off, so the check does not depend on the handle's
    // exact resting place.
    EXPECT_LT(slider->NormalizedValue(), 0.5F) << "the switch opens showing the stored refusal";
}

// Heights are measured upwards from the bottom of the screen, so an element is clear of the banner
// when its lower edge is at or above the banner's height: with a banner of 120, a lower edge at
// 120 passes and one at 119 fails.
TEST(Ads, TheBannerSitsBelowTheBoardAndItsButtonsCoveringNothingOfThem) {
    FillingNetwork filling;
    Velmo::Testing::TempDir data;
    AdsGame game(data.Path());
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return game.Screen().BannerShown(); }));
    // The layout gets a few frames to react to the banner before anything is measured.
    game.runtime.Loop().StepFrames(5);
    const float bannerTop = static_cast<float>(game.Network().BannerHeight());
    // With a height near zero the comparisons below would pass without proving anything.
    EXPECT_GT(bannerTop, 100);
    const auto bottom = [](std::string_view path, AdsGame& g) {
        return g.runtime.Scenes().Active().Find(path)->GetComponent<RectTransform>()->ScreenCorners()[0].y;
    };
    for (const char* button : {"SplashView/PlayButton", "SplashView/DailyPuzzleEntry/DailyPuzzleButton"}) {
        const auto* object = game.runtime.Scenes().Active().Find(button);
        ASSERT_NE(object, nullptr) << button;
        // A button must exist, but one that is hidden takes no room on the screen and is not
        // measured.
        if (object->ActiveInHierarchy()) {
            EXPECT_GE(bottom(button, game), bannerTop) << button;
        }
    }
    ASSERT_TRUE(game.Tap("SplashView/PlayButton"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.runtime.Game()->viewManager->CurrentView() == ViewConstants::Gameboard; }));
    // The view is already current here; the extra frames keep a transition still under way from
    // deciding the measurement.
    game.runtime.Loop().StepFrames(30);
    EXPECT_GE(bottom("GameboardView/HintArea", game), bannerTop);
    EXPECT_GE(game.runtime.Scenes()
                  .Active()
                  .Find("BoardCanvas/Board")
                  ->GetComponent<RectTransform>()
                  ->ScreenCorners()[0]
                  .y,
              bannerTop);
}

// A banner that comes a couple of seconds after the start screen moves nothing on it: its room is
// kept from the first frame, so a tap aimed at play still lands on play.
TEST(Ads, TheStartScreenKeepsItsLayoutWhenTheBannerArrives) {
    FillingNetwork filling;
    // Declared after `filling`, this replaces its 300 ms with 1800 ms, and it ends first, before
    // `filling` removes the variable.
    const Velmo::Testing::ScopedEnvironment late("VELMO_ADS_LOAD_LATENCY_MS", "1800");
    Velmo::Testing::TempDir data;
    AdsGame game(data.Path());
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.PlayReachable());
    // Had the banner already arrived, both measurements would be taken with it on screen and would
    // agree whatever it had moved.
    ASSERT_FALSE(game.Screen().BannerShown()) << "the banner is still on its way";
    // Each call looks the three positions up anew, so the same code measures before and after the
    // banner.
    const auto layout = [&game] {
        return std::vector<Velmo::Engine::Vector2>{
            AdsGame::Middle(*game.runtime.Game()->playButton),
            AdsGame::Middle(*game.Object("SplashView/DailyPuzzleEntry/DailyPuzzleButton")),
            AdsGame::Middle(*game.Object("BoardCanvas/Board"))};
    };
    const auto before = layout();
    ASSERT_TRUE(game.StepUntil([&] { return game.Screen().BannerShown(); }));
    game.runtime.Loop().StepFrames(5);
    EXPECT_EQ(layout(), before);
    EXPECT_EQ(game.ClicksOnPlay(3), 1);
}

// RewardedNotReady is the one outcome in which the final show request starts no video, so the
// checks made under a running ad are skipped for it.
enum class Outcome { InterstitialClosed, RewardedWatched, RewardedClosedEarly, RewardedNotReady };

struct AdCase {
    const char* name;
    Outcome outcome;
    bool headless;
};

TEST(Ads, AfterEveryAdOutcomeTheGameAcceptsATouchWithinAFewFrames) {
    FillingNetwork filling;
    const std::vector<AdCase> cases{{"interstitial closed", Outcome::InterstitialClosed, false},
                                    {"interstitial ending by itself", Outcome::InterstitialClosed, true},
                                    {"rewarded watched", Outcome::RewardedWatched, false},
                                    {"rewarded closed early", Outcome::RewardedClosedEarly, false},
                                    {"rewarded shown with none ready", Outcome::RewardedNotReady, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory and game for each case keep ads, clicks and stored answers from carrying
        // over to the next one.
        Velmo::Testing::TempDir data;
        AdsGame game(data.Path(), c.headless);
        ASSERT_NE(game.EnterGame(), nullptr);
        ASSERT_TRUE(game.PlayReachable());
        auto& network = game.Network();
        auto& container = *game.runtime.Game()->container;
        std::vector<std::string> events;
        namespace Interstitial = Plugins::AdNetwork::Rx::Contracts::Interstitial;
        // The parameter is generic because the three streams have different types. Names are added
        // as they arrive, so the vector also shows the order of the events.
        const auto record = [&events](auto& stream, const char* name) {
            return stream.Subscribe([&events, name](Velmo::Common::Rx::Unit) { events.push_back(name); });
        };
        std::vector<Velmo::Common::Rx::Disposable> subscriptions{
            record(container.Resolve<Interstitial::IAdNetworkInterstitialShownStream>(), "shown"),
            record(container.Resolve<Interstitial::IAdNetworkInterstitialClickedStream>(), "clicked"),
            record(container.Resolve<Interstitial::IAdNetworkInterstitialHiddenStream>(), "hidden")};

        if (c.outcome == Outcome::InterstitialClosed) {
            // The test only waits for an interstitial, whose load is started elsewhere, but it
            // asks for the rewarded video itself.
            ASSERT_TRUE(game.StepUntil([&] { return network.InterstitialIsReady(); }));
            network.InterstitialShow();
        } else if (c.outcome != Outcome::RewardedNotReady) {
            network.RewardedFetch();
            ASSERT_TRUE(game.StepUntil([&] { return network.RewardedIsReady(); }));
            network.RewardedShow();
        } else {
            // The game keeps a video loaded from its start: use it up, so that none is ready.
            if (network.RewardedIsReady()) {
                // The 2100 ms outlast the 2000 ms video, so the close button ends a video watched
                // in full. The readiness check follows two frames after the close, too soon for a
                // load begun then, with its 300 ms latency, to have finished.
                network.RewardedShow();
                game.runtime.Loop().Advance(2100ms);
                if (!c.headless) game.Touch(AdsGame::Middle(game.Screen().CloseButton().Owner()));
                game.runtime.Loop().StepFrames(2);
            }
            ASSERT_FALSE(network.RewardedIsReady());
            // This request must change nothing: the focus and click checks after the branches hold
            // for it too.
            network.RewardedShow();
        }
        if (c.outcome != Outcome::RewardedNotReady) {
            ASSERT_TRUE(game.Screen().IsPlaying());
            EXPECT_FALSE(ApplicationFocus::HasFocus());
            // Keep this tap even if the check changes: the interstitial's "clicked" entry expected
            // at the end comes from it.
            EXPECT_EQ(game.ClicksOnPlay(30), 0) << "no touch reaches the game under an ad";
            EXPECT_TRUE(events.empty()) << "the shown event waits for focus";
            if (c.outcome == Outcome::RewardedClosedEarly) {
                // No time is advanced past the video's length here, so the close button has to
                // work while the video is still running.
                game.Touch(AdsGame::Middle(game.Screen().CloseButton().Owner()));
            } else {
                // The advance alone exceeds the video's 2000 ms, whatever part of it the earlier
                // frames have played. A headless game has closed the ad by then and has no button
                // to tap.
                game.runtime.Loop().Advance(2100ms);
                if (!c.headless) {
                    EXPECT_TRUE(game.Screen().IsPlaying()) << "waits for the close button";
                    game.Touch(AdsGame::Middle(game.Screen().CloseButton().Owner()));
                }
            }
            // These two frames and the three given to the click below set the limit: play must
            // respond within five frames of the ad's end.
            game.runtime.Loop().StepFrames(2);
            EXPECT_FALSE(game.Screen().IsPlaying());
        }
        EXPECT_TRUE(ApplicationFocus::HasFocus());
        EXPECT_EQ(game.ClicksOnPlay(3), 1);
        // The recorded streams belong to interstitials, so the rewarded outcomes make no claim
        // about `events`.
        if (c.outcome == Outcome::InterstitialClosed) {
            EXPECT_EQ(events, (std::vector<std::string>{"shown", "clicked", "hidden"}))
                << "the tap on the video is its click, held with the others until the ad is gone";
        }
        // The handlers refer to `events`, which is declared after `game` and so destroyed before
        // it. Disposing of them here keeps anything raised during the game's shutdown from
        // reaching a dead vector.
        for (auto& subscription : subscriptions) subscription.Dispose();
    }
}

TEST(Ads, TheVideoSpeaksTheGamesLanguage) {
    FillingNetwork filling;
    // This separate copy is built before the loop changes LANGUAGE and supplies the English
    // wording for the comparison at the end.
    Localization english(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n");
    for (const Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.name);
        // Set before the game is built, so that it starts in this language.
        const Velmo::Testing::ScopedEnvironment desktop("LANGUAGE", std::string(language.code).c_str());
        Velmo::Testing::TempDir data;
        AdsGame game(data.Path());
        ASSERT_NE(game.EnterGame(), nullptr);
        const auto& localization = game.runtime.Game()->container->Resolve<Localization>();
        // Without this check, a game that had stayed in another language would still agree with
        // its own texts below.
        ASSERT_EQ(localization.CurrentLanguageCode(), language.code);
        auto& network = game.Network();
        ASSERT_TRUE(game.StepUntil([&] { return network.InterstitialIsReady(); }));
        network.InterstitialShow();
        game.runtime.Loop().StepFrames(2);
        const auto text = [&game](const char* name) {
            return game.runtime.Scenes()
                .Persistent()
                .Find(std::string("AdScreen/Video/") + name)
                ->GetComponent<Label>()
                ->Text();
        };
        // The network's name follows the translated word.
        EXPECT_EQ(text("Title").rfind(localization.Format("Ad/Title", ""), 0), 0U) << text("Title");
        // Two frames into the 2000 ms video slightly less than 2 s remain, and the label must
        // still say 2: the countdown rounds up.
        EXPECT_EQ(text("Countdown"), localization.Format("Ad/EndsIn", 2));
        // The game is not headless, so the finished video stays on screen and its label can still
        // be read.
        game.runtime.Loop().Advance(2100ms);
        EXPECT_EQ(text("Countdown"), localization.GetTranslation("Ad/CanClose"));
        // A translation that falls back to English would pass the check above; only English itself
        // may match the English text.
        if (language.code != "en") {
            EXPECT_NE(text("Countdown"), english.GetTranslation("Ad/CanClose"));
        }
    }
}

}  // namespace
