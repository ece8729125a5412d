// The adapter as AdNetworkRxInstaller composes it: the controllers that call the SDK, the
// development-build keys and debug controllers, and what a release build leaves out.
#include "core/di/Container.h"
#include "core/rx/subjects/Subject.h"
#include "core/rx/testing/Recorder.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "features/adnetwork/AdNetworkInterstitialController.h"
#include "features/adnetwork/AdNetworkRewardedController.h"
#include "features/adnetwork/BannerDebugController.h"
#include "features/adnetwork/InterstitialDebugController.h"
#include "features/adnetwork/RewardedDebugController.h"
#include "features/adnetwork/api/AdNetworkRxInstaller.h"
#include "game/ads/IAdNetworkRewardedCompletedStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchedStream.h"
#include "game/ads/IAdNetworkRewardedHiddenStream.h"
#include "game/ads/IWantToFetchRewardedStream.h"
#include "game/ads/IWantToShowInterstitialStream.h"
#include "tests/features/adnetwork/ThreadedSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rx = Velmo::Common::Rx;
namespace Contracts = Plugins::AdNetwork::Rx::Contracts;

using Plugins::AdNetwork::Rx::AdNetworkDebugOptions;
using Plugins::AdNetwork::Rx::Controllers::AdNetworkInterstitialController;
using Plugins::AdNetwork::Rx::Controllers::AdNetworkRewardedController;
using Plugins::AdNetwork::Rx::Controllers::Debug::BannerDebugController;
using Plugins::AdNetwork::Rx::Controllers::Debug::InterstitialDebugController;
using Plugins::AdNetwork::Rx::Controllers::Debug::RewardedDebugController;
using Plugins::AdNetwork::Rx::Installers::AdNetworkRxInstaller;
using Velmo::Engine::InputEvent;
using Velmo::Engine::Key;
using Velmo::Engine::LogCapture;
using Event = ThreadedSdk::Event;

namespace {

// Plays the game's side of the contract: the adapter subscribes through the interface, and a test
// makes a request by calling OnNext on `requests`.
struct WantToShowInterstitial final : Contracts::ToImplement::IWantToShowInterstitialStream {
    Rx::Disposable Subscribe(Rx::Observer<Rx::Unit> observer) override {
        return requests.Subscribe(observer);
    }
    Rx::Subject<Rx::Unit> requests;
};

struct WantToFetchRewarded final : Contracts::ToImplement::IWantToFetchRewardedStream {
    Rx::Disposable Subscribe(Rx::Observer<Rx::Unit> observer) override {
        return requests.Subscribe(observer);
    }
    Rx::Subject<Rx::Unit> requests;
};

// The adapter composed as a development or as a release build.
struct Adapter {
    // Binds the SDK and the two request streams before the installer runs, since the adapter's
    // controllers are built on them. The controllers are listening once Build returns: the tests
    // push requests straight after construction.
    explicit Adapter(bool developmentBuild) {
        container.Bind<Velmo::Platform::IAdNetworkSdk>().FromInstance(sdk);
        container.Bind<Contracts::ToImplement::IWantToShowInterstitialStream>().FromInstance(wantToShow);
        container.Bind<Contracts::ToImplement::IWantToFetchRewardedStream>().FromInstance(wantToFetch);
        // This option decides which kind of build the adapter is composed for, whatever build the
        // test itself is. Only the stream trace in the last test goes by IsDevelopmentBuild().
        container.Install<AdNetworkRxInstaller>(AdNetworkDebugOptions{developmentBuild});
        container.Build();
    }
    // Disposes the container while the SDK, the streams and the loop still exist. The container is
    // also declared last, so it is the first member to be destroyed; keep it below what it is
    // bound to.
    ~Adapter() { container.Dispose(); }

    // Presses each key for a frame, then lets the presses reach the main thread.
    void Press(std::initializer_list<Key> keys) {
        // Press and release get a frame each, so a key is up again before the next one goes down.
        // Four keys take 8 steps, plus the 3 below.
        for (Key key : keys) {
            input.Enqueue(InputEvent::KeyDown(key));
            loop.Step();
            input.Enqueue(InputEvent::KeyUp(key));
            loop.Step();
        }
        loop.StepFrames(3);
    }

    Velmo::Engine::ApplicationFocus focus;
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::InputSystem input{loop};
    ThreadedSdk sdk;
    WantToShowInterstitial wantToShow;
    WantToFetchRewarded wantToFetch;
    Velmo::Common::DI::Container container;
};

TEST(AdNetworkControllers, AnInterstitialRequestShowsOneOnlyWhenTheSdkHasOneReady) {
    Adapter adapter(true);
    LogCapture log;
    adapter.wantToShow.requests.OnNext(Rx::unit);
    EXPECT_EQ(adapter.sdk.interstitialShows, 0) << "none ready: dropped";
    adapter.sdk.interstitialReady = true;
    // The total of 1 after two requests shows that the first was not kept for later: a queued
    // request would have made it 2.
    adapter.wantToShow.requests.OnNext(Rx::unit);
    EXPECT_EQ(adapter.sdk.interstitialShows, 1);
    EXPECT_TRUE(log.Contains("Showing INTERSTITIAL VIDEO !"));
}

TEST(AdNetworkControllers, EachFetchRequestFetchesOneRewardedVideo) {
    Adapter adapter(false);
    adapter.wantToFetch.requests.OnNext(Rx::unit);
    // The second fetch skips the stream and calls the controller directly, so the 2 below counts
    // one fetch from each way in.
    adapter.container.Resolve<AdNetworkRewardedController>().TryToFetch();
    EXPECT_EQ(adapter.sdk.rewardedFetches, 2);
}

struct KeyOutcome {
    std::size_t completed = 0, errors = 0, fetched = 0, hidden = 0;
};

// Listens on the four rewarded streams while R, E, F and H are pressed once each, and returns how
// many values each stream gave. The subscriptions are made before the presses, so no event is
// missed, and disposed before returning, because the adapter outlives the recorders they write to.
KeyOutcome PressEveryKey(Adapter& adapter) {
    KeyOutcome outcome;
    auto& c = adapter.container;
    Rx::Testing::Recorder<Rx::Unit> completed, fetched, hidden;
    Rx::Testing::Recorder<std::string> errors;
    // The braces make this an initializer_list, whose elements are const, so the loop below takes
    // a copy of each handle and disposes through it.
    auto subscriptions = {
        c.Resolve<Contracts::Rewarded::IAdNetworkRewardedCompletedStream>().Subscribe(completed.AsObserver()),
        c.Resolve<Contracts::Rewarded::IAdNetworkRewardedErrorStream>().Subscribe(errors.AsObserver()),
        c.Resolve<Contracts::Rewarded::IAdNetworkRewardedFetchedStream>().Subscribe(fetched.AsObserver()),
        c.Resolve<Contracts::Rewarded::IAdNetworkRewardedHiddenStream>().Subscribe(hidden.AsObserver())};
    adapter.Press({Key::R, Key::E, Key::F, Key::H});
    outcome.completed = completed.Values().size();
    outcome.fetched = fetched.Values().size();
    outcome.hidden = hidden.Values().size();
    outcome.errors = errors.Values().size();
    // Checked here because the outcome carries only counts. With no errors, as in a release build,
    // the loop checks nothing.
    for (const auto& code : errors.Values()) EXPECT_EQ(code, "Manual Error");
    for (auto subscription : subscriptions) subscription.Dispose();
    return outcome;
}

TEST(AdNetworkControllers, DevelopmentBuildsTakeKeysREFAndHAsRewardedEventsAndBindTheDebugControllers) {
    Adapter adapter(true);
    const KeyOutcome outcome = PressEveryKey(adapter);
    EXPECT_EQ(outcome.completed, 1U);
    EXPECT_EQ(outcome.errors, 1U);
    EXPECT_EQ(outcome.fetched, 1U);
    EXPECT_EQ(outcome.hidden, 1U);
    // TryResolve gives null for a type that is not bound, so these checks tell whether the
    // installer bound the debug controllers.
    EXPECT_NE(adapter.container.TryResolve<BannerDebugController>(), nullptr);
    EXPECT_NE(adapter.container.TryResolve<InterstitialDebugController>(), nullptr);
    EXPECT_NE(adapter.container.TryResolve<RewardedDebugController>(), nullptr);
}

TEST(AdNetworkControllers, ReleaseBuildsIgnoreTheKeysBindNoDebugControllerAndLogNoInterstitialRequest) {
    Adapter adapter(false);
    LogCapture log;
    const KeyOutcome outcome = PressEveryKey(adapter);
    EXPECT_EQ(outcome.completed, 0U);
    EXPECT_EQ(outcome.errors, 0U);
    EXPECT_EQ(outcome.fetched, 0U);
    EXPECT_EQ(outcome.hidden, 0U);
    EXPECT_EQ(adapter.container.TryResolve<BannerDebugController>(), nullptr);
    EXPECT_EQ(adapter.container.TryResolve<InterstitialDebugController>(), nullptr);
    EXPECT_EQ(adapter.container.TryResolve<RewardedDebugController>(), nullptr);
    // Showing an interstitial has to work in a release build too; only the log lines about it are
    // left out.
    adapter.sdk.interstitialReady = true;
    adapter.wantToShow.requests.OnNext(Rx::unit);
    EXPECT_EQ(adapter.sdk.interstitialShows, 1);
    EXPECT_FALSE(log.Contains("Showing INTERSTITIAL VIDEO !"));
    EXPECT_FALSE(log.Contains("DEBUG : "));
}

TEST(AdNetworkControllers, TheDebugControllersLogAndToastEveryEventWithItsErrorCode) {
    Adapter adapter(true);
    LogCapture log;
    // The SDK raises its events from another thread, and the controllers see them only once the
    // loop has run, hence the frames stepped before anything is checked.
    adapter.sdk.RaiseFromThread(Event::BannerLoaded);
    adapter.sdk.RaiseFromThread(Event::InterstitialError, "NO_FILL");
    adapter.sdk.RaiseFromThread(Event::RewardedFetchError, "TIMEOUT");
    adapter.loop.StepFrames(2);
    // The lines follow the order in which the events were raised. An event with an error code has
    // it added after " : ", while Loaded has none. Comparing whole lists also rules out extra or
    // repeated messages.
    const std::vector<std::string> expected{"AdNetwork - Banner : Loaded",
                                            "AdNetwork - Interstitial : Error : NO_FILL",
                                            "AdNetwork - Rewarded : FetchError : TIMEOUT"};
    EXPECT_EQ(adapter.sdk.logged, expected);
    EXPECT_EQ(adapter.sdk.toasts, expected);
    // The stream trace is a development diagnostic: release builds leave it out.
    EXPECT_EQ(log.Contains("[DEBUG : adNetworkInterstitialErrorStream] OnNext(NO_FILL)"),
              Velmo::Engine::IsDevelopmentBuild());
}

}  // namespace
