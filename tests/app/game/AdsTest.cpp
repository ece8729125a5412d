// Ads as a player meets them in the whole game, headless: the consent answer reaching the ad
// network, the banner under the board, and full-window videos that keep every touch from the game
// while they play and give the game back within a few frames once they are gone.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/di/Container.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "game/ads/IAdNetworkInterstitialClickedStream.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"
#include "game/flow/ViewConstants.h"
#include "platform/sim/ads/AdScreen.h"
#include "platform/sim/ads/SimulatedAdNetwork.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Platform::AdScreen;
using Velmo::Platform::SimulatedAdNetwork;

namespace {

// Every load filled at once and a short video, so each case reaches its ad quickly.
struct FillingNetwork {
    FillingNetwork() {
        setenv("VELMO_ADS_FILL_RATE", "1", 1);
        setenv("VELMO_ADS_ERROR_RATE", "0", 1);
        setenv("VELMO_ADS_LOAD_LATENCY_MS", "300", 1);
        setenv("VELMO_ADS_VIDEO_LENGTH_MS", "2000", 1);
    }
    ~FillingNetwork() {
        for (const char* name : {"VELMO_ADS_FILL_RATE", "VELMO_ADS_ERROR_RATE", "VELMO_ADS_LOAD_LATENCY_MS",
                                 "VELMO_ADS_VIDEO_LENGTH_MS"})
            unsetenv(name);
    }
};

class AdsGame {
public:
    explicit AdsGame(const std::filesystem::path& dataDir, bool headless = false)
        : runtime(dataDir, cache.Path()) {
        ApplicationFocus::Reset();
        Screen::Configure({1080, 1920, {}, 1, 60});
        runtime.SetHeadless(headless);
        EXPECT_TRUE(runtime.Start());
    }

    bool StepUntil(const std::function<bool()>& condition, int frames = 900) {
        for (int i = 0; i < frames && !condition(); ++i) runtime.Loop().Step();
        return condition();
    }
    static Vector2 Middle(GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }
    void TapAt(Vector2 at) {
        runtime.Input().Enqueue(InputEvent::PointerDown(0, at));
        runtime.Input().Enqueue(InputEvent::PointerUp(0, at));
    }
    bool Tap(std::string_view path) {
        GameObject* object = nullptr;
        if (!StepUntil([&] {
                object = runtime.Scenes().Active().Find(path);
                return object && object->ActiveInHierarchy() && InputDispatcher::Raycast(Middle(*object));
            }))
            return false;
        TapAt(Middle(*object));
        runtime.Loop().Advance(400ms);
        return true;
    }
    // Through the consent question on a first launch to the start screen.
    bool ReachStartScreen(bool firstLaunch) {
        if (firstLaunch && !Tap(LoadingSceneBuilder::AcceptPath)) return false;
        return StepUntil([this] {
            return runtime.Game() != nullptr &&
                   runtime.Game()->viewManager->CurrentView() == ViewConstants::Splash;
        });
    }
    SimulatedAdNetwork& Network() {
        return dynamic_cast<SimulatedAdNetwork&>(
            runtime.Game()->container->Resolve<Velmo::Platform::IAdNetworkSdk>());
    }
    AdScreen& Screen() { return *runtime.Scenes().Persistent().Find("AdScreen")->GetComponent<AdScreen>(); }
    // Once the start screen has come in, its play button takes touches.
    bool PlayReachable() {
        GameObject& play = runtime.Game()->playButton->Owner();
        return StepUntil([&] {
            const auto hit = InputDispatcher::Raycast(Middle(play));
            return hit && (&hit->graphic->Owner() == &play || hit->graphic->Owner().Parent() == &play);
        });
    }
    // Taps the start screen's play button and counts the clicks that reach it within `frames`.
    int ClicksOnPlay(int frames) {
        int clicks = 0;
        auto connection = runtime.Game()->playButton->AddClickListener([&clicks] { ++clicks; });
        TapAt(Middle(runtime.Game()->playButton->Owner()));
        runtime.Loop().StepFrames(frames);
        connection.Disconnect();
        return clicks;
    }

    Velmo::Testing::TempDir cache;
    GameRuntime runtime;
};

TEST(Ads, TheStoredConsentReachesTheNetworkAtStartAndTheSwitchPassesEachChangeOn) {
    FillingNetwork filling;
    Velmo::Testing::TempDir data;
    {
        AdsGame first(data.Path());
        ASSERT_TRUE(first.ReachStartScreen(true));
        EXPECT_EQ(first.Network().Consent(), true) << "the answer just given";
        ASSERT_TRUE(first.Tap("SplashView/SettingsButton"));
        ASSERT_TRUE(first.Tap("SettingsView/Content/ConsentRow/Toggle"));
        EXPECT_EQ(first.Network().Consent(), false);
    }
    AdsGame second(data.Path());
    ASSERT_TRUE(second.ReachStartScreen(false));
    EXPECT_EQ(second.Network().Consent(), false) << "the stored refusal, before any ad is loaded";
    ASSERT_TRUE(second.Tap("SplashView/SettingsButton"));
    const auto* slider = second.runtime.Scenes()
                             .Active()
                             .Find("SettingsView/Content/ConsentRow/Toggle")
                             ->GetComponent<Slider>();
    EXPECT_LT(slider->NormalizedValue(), 0.5F) << "the switch opens showing the stored refusal";
}

TEST(Ads, TheBannerSitsBelowTheBoardAndItsButtonsCoveringNothingOfThem) {
    FillingNetwork filling;
    Velmo::Testing::TempDir data;
    AdsGame game(data.Path());
    ASSERT_TRUE(game.ReachStartScreen(true));
    ASSERT_TRUE(game.StepUntil([&] { return game.Screen().BannerShown(); }));
    game.runtime.Loop().StepFrames(5);
    const float bannerTop = static_cast<float>(game.Network().BannerHeight());
    EXPECT_GT(bannerTop, 100);
    const auto bottom = [](std::string_view path, AdsGame& g) {
        return g.runtime.Scenes().Active().Find(path)->GetComponent<RectTransform>()->ScreenCorners()[0].y;
    };
    for (const char* button : {"SplashView/PlayButton", "SplashView/DailyPuzzleEntry/DailyPuzzleButton"}) {
        const auto* object = game.runtime.Scenes().Active().Find(button);
        ASSERT_NE(object, nullptr) << button;
        if (object->ActiveInHierarchy()) {
            EXPECT_GE(bottom(button, game), bannerTop) << button;
        }
    }
    ASSERT_TRUE(game.Tap("SplashView/PlayButton"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.runtime.Game()->viewManager->CurrentView() == ViewConstants::Gameboard; }));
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
        Velmo::Testing::TempDir data;
        AdsGame game(data.Path(), c.headless);
        ASSERT_TRUE(game.ReachStartScreen(true));
        ASSERT_TRUE(game.PlayReachable());
        auto& network = game.Network();
        auto& container = *game.runtime.Game()->container;
        std::vector<std::string> events;
        namespace Interstitial = Plugins::AdNetwork::Rx::Contracts::Interstitial;
        const auto record = [&events](auto& stream, const char* name) {
            return stream.Subscribe([&events, name](Velmo::Common::Rx::Unit) { events.push_back(name); });
        };
        std::vector<Velmo::Common::Rx::Disposable> subscriptions{
            record(container.Resolve<Interstitial::IAdNetworkInterstitialShownStream>(), "shown"),
            record(container.Resolve<Interstitial::IAdNetworkInterstitialClickedStream>(), "clicked"),
            record(container.Resolve<Interstitial::IAdNetworkInterstitialHiddenStream>(), "hidden")};

        if (c.outcome == Outcome::InterstitialClosed) {
            ASSERT_TRUE(game.StepUntil([&] { return network.InterstitialIsReady(); }));
            network.InterstitialShow();
        } else if (c.outcome != Outcome::RewardedNotReady) {
            network.RewardedFetch();
            ASSERT_TRUE(game.StepUntil([&] { return network.RewardedIsReady(); }));
            network.RewardedShow();
        } else {
            // The game keeps a video loaded from its start: use it up, so that none is ready.
            if (network.RewardedIsReady()) {
                network.RewardedShow();
                game.runtime.Loop().Advance(2100ms);
                if (!c.headless) game.TapAt(AdsGame::Middle(game.Screen().CloseButton().Owner()));
                game.runtime.Loop().StepFrames(2);
            }
            ASSERT_FALSE(network.RewardedIsReady());
            network.RewardedShow();
        }
        if (c.outcome != Outcome::RewardedNotReady) {
            ASSERT_TRUE(game.Screen().IsPlaying());
            EXPECT_FALSE(ApplicationFocus::HasFocus());
            EXPECT_EQ(game.ClicksOnPlay(30), 0) << "no touch reaches the game under an ad";
            EXPECT_TRUE(events.empty()) << "the shown event waits for focus";
            if (c.outcome == Outcome::RewardedClosedEarly) {
                game.TapAt(AdsGame::Middle(game.Screen().CloseButton().Owner()));
            } else {
                game.runtime.Loop().Advance(2100ms);
                if (!c.headless) {
                    EXPECT_TRUE(game.Screen().IsPlaying()) << "waits for the close button";
                    game.TapAt(AdsGame::Middle(game.Screen().CloseButton().Owner()));
                }
            }
            game.runtime.Loop().StepFrames(2);
            EXPECT_FALSE(game.Screen().IsPlaying());
        }
        EXPECT_TRUE(ApplicationFocus::HasFocus());
        EXPECT_EQ(game.ClicksOnPlay(3), 1);
        if (c.outcome == Outcome::InterstitialClosed) {
            EXPECT_EQ(events, (std::vector<std::string>{"shown", "clicked", "hidden"}))
                << "the tap on the video is its click, held with the others until the ad is gone";
        }
        for (auto& subscription : subscriptions) subscription.Dispose();
    }
}

}  // namespace
