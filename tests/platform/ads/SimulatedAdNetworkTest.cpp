// The simulated ad network on the frame loop's virtual time: loads end after the configured latency
// with the configured outcome, videos run on an ad screen, and every event comes from its worker.
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "platform/sim/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Velmo::Platform::AdFormat;
using Velmo::Platform::AdNetworkEvent;
using Velmo::Platform::BannerPosition;
using Velmo::Platform::BannerSize;
using Velmo::Platform::SimulatedAdNetwork;
using Velmo::Platform::SimulatedAdNetworkSettings;

namespace {

// A screen that plays nothing by itself: the test ends and closes its videos.
struct TestScreen final : Velmo::Platform::IAdScreen {
    // Only records the call and keeps the callbacks. Each new video replaces those of the one
    // before, and a test may call them only after a video was played, since an empty std::function
    // throws.
    void PlayVideo(AdFormat format, const std::string&, Velmo::Engine::Duration length,
                   VideoCallbacks callbacks) override {
        formats.push_back(format);
        lengths.push_back(length);
        onEnded = std::move(callbacks.ended);
        onClosed = std::move(callbacks.closed);
        onClicked = std::move(callbacks.clicked);
    }
    // The fraction doubles as the visibility flag: 0 means that no banner is on the screen.
    void ShowBanner(double fraction, const std::string&) override { bannerFraction = fraction; }
    void HideBanner() override { bannerFraction = 0; }
    void Toast(const std::string& text) override { toasts.push_back(text); }

    std::vector<AdFormat> formats;
    std::vector<Velmo::Engine::Duration> lengths;
    std::function<void()> onEnded, onClosed, onClicked;
    double bannerFraction = 0;
    std::vector<std::string> toasts;
};

// A fill rate of 1 and an error rate of 0 take chance out of the outcome: every load succeeds. The
// round latency of 1000 ms lets a test stop just before it, at 900 ms, and just after it, at 1100
// ms.
SimulatedAdNetworkSettings Always() {
    SimulatedAdNetworkSettings settings;
    settings.fillRate = 1;
    settings.errorRate = 0;
    settings.loadLatency = 1000ms;
    settings.videoLength = 3000ms;
    return settings;
}

class SimulatedNetwork : public testing::Test {
protected:
    explicit SimulatedNetwork(SimulatedAdNetworkSettings settings = Always())
        : network(std::move(settings), loop) {
        // One handler per event, found by counting the enumerators from 0 up to RewardedShown. An
        // event numbered after that one would not be recorded, so this bound has to move if the
        // enumeration grows at its end.
        network.SetScreen(&screen);
        for (int e = 0; e <= static_cast<int>(AdNetworkEvent::RewardedShown); ++e)
            network.AddHandler(static_cast<AdNetworkEvent>(e), [this, e](const std::string& code) {
                // Handlers run on the network's worker threads while the test thread reads the
                // lists, so both sides take the lock.
                std::lock_guard lock(mutex);
                raised.emplace_back(static_cast<AdNetworkEvent>(e), code);
                threads.push_back(std::this_thread::get_id());
            });
    }
    // Hands out the events and empties the list, so each call gives only what was raised since the
    // call before. The thread ids are not cleared and cover the whole test.
    std::vector<std::pair<AdNetworkEvent, std::string>> TakeRaised() {
        std::lock_guard lock(mutex);
        return std::exchange(raised, {});
    }

    // The game's screen, which the banner's height is a share of.
    Velmo::Engine::Screen gameScreen;
    // Declared before the network, because members are built in this order and the network's
    // constructor is given the loop.
    Velmo::Engine::FrameLoop loop;
    TestScreen screen;
    SimulatedAdNetwork network;
    std::mutex mutex;
    std::vector<std::pair<AdNetworkEvent, std::string>> raised;
    std::vector<std::thread::id> threads;
};

using Events = std::vector<std::pair<AdNetworkEvent, std::string>>;

TEST_F(SimulatedNetwork, AnInterstitialIsCachedAfterTheLatencyShownOnTheScreenAndCachedAgainAfterItCloses) {
    network.InterstitialInit();
    // 900 ms is short of the 1000 ms latency. The next 200 ms bring the total to 1100 ms and the
    // load ends in between.
    loop.Advance(900ms);
    EXPECT_FALSE(network.InterstitialIsReady());
    loop.Advance(200ms);
    EXPECT_TRUE(network.InterstitialIsReady());
    EXPECT_EQ(TakeRaised(), (Events{{AdNetworkEvent::InterstitialCached, ""}}));

    network.InterstitialShow();
    loop.Step();
    EXPECT_EQ(screen.formats, std::vector<AdFormat>{AdFormat::Interstitial});
    EXPECT_EQ(screen.lengths.front(), 3000ms);
    // Showing uses up the cached interstitial at once, while the video is still on the screen.
    EXPECT_FALSE(network.InterstitialIsReady());
    screen.onClosed();
    loop.Step();
    EXPECT_EQ(TakeRaised(),
              (Events{{AdNetworkEvent::InterstitialShown, ""}, {AdNetworkEvent::InterstitialHidden, ""}}));
    // Nobody asks for this load: closing the video started it, and 1100 ms cover its latency.
    loop.Advance(1100ms);
    EXPECT_TRUE(network.InterstitialIsReady()) << "caching goes on by itself";
    EXPECT_NE(network.NetworkNames().interstitialLastDisplayed, "");
    for (const auto& thread : threads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "raised on its worker";
}

TEST_F(SimulatedNetwork, ARewardedVideoWatchedToTheEndCompletesBeforeItHidesAndOneClosedEarlyOnlyHides) {
    // The second round runs on the same network, so it also shows that the completion of the first
    // video does not carry over to the next one.
    for (const bool watched : {true, false}) {
        network.RewardedFetch();
        loop.Advance(1100ms);
        ASSERT_TRUE(network.RewardedIsReady());
        network.RewardedShow();
        // RewardedShow hands the callbacks to the screen before it returns, so they can be called
        // without a step of the loop in between.
        screen.onClicked();
        if (watched) screen.onEnded();
        screen.onClosed();
        // The step comes before the events are read, so that what the callbacks set off has
        // reached the handlers.
        loop.Step();
        Events expected{{AdNetworkEvent::RewardedFetched, ""},
                        {AdNetworkEvent::RewardedShown, ""},
                        {AdNetworkEvent::RewardedClicked, ""}};
        // Completion has to come before hiding. The rest of the sequence is the same in both
        // rounds, so a missing completion is the only sign of a video closed early.
        if (watched) expected.emplace_back(AdNetworkEvent::RewardedCompleted, "");
        expected.emplace_back(AdNetworkEvent::RewardedHidden, "");
        EXPECT_EQ(TakeRaised(), expected) << (watched ? "watched" : "closed early");
        EXPECT_FALSE(network.RewardedIsReady());
    }
}

TEST_F(SimulatedNetwork, AShowWithNothingReadyIsAnErrorAndNoVideo) {
    network.RewardedShow();
    network.InterstitialShow();
    loop.Step();
    // The answers come in the order of the two calls, rewarded first, and both carry the same
    // code.
    EXPECT_EQ(TakeRaised(), (Events{{AdNetworkEvent::RewardedError, SimulatedAdNetwork::NotReadyCode},
                                    {AdNetworkEvent::InterstitialError, SimulatedAdNetwork::NotReadyCode}}));
    EXPECT_TRUE(screen.formats.empty());
}

TEST_F(SimulatedNetwork, ALoadedBannerIsShownOnlyWhenAskedAndReportsItsHeightInScreenPixels) {
    network.BannerLoad(BannerSize::Automatic, BannerPosition::Bottom);
    loop.Advance(1100ms);
    EXPECT_EQ(TakeRaised(), (Events{{AdNetworkEvent::BannerLoaded, ""}}));
    EXPECT_EQ(network.BannerHeight(), 0) << "loaded, not shown";
    network.BannerShow(BannerSize::Automatic, BannerPosition::Bottom);
    loop.Step();
    EXPECT_EQ(TakeRaised(), (Events{{AdNetworkEvent::BannerShown, ""}}));
    // 0.07 of 1920 is 134.4, reported as the whole number 134. The share is the default of the
    // settings, since Always() leaves it alone.
    EXPECT_EQ(network.BannerHeight(), 134) << "7% of 1920 pixels";
    EXPECT_DOUBLE_EQ(screen.bannerFraction, 0.07);
    network.BannerHide();
    // Hiding takes effect within the call, so no step is needed before the height is read.
    EXPECT_EQ(network.BannerHeight(), 0);
    EXPECT_EQ(screen.bannerFraction, 0);
}

TEST_F(SimulatedNetwork, ConsentAndKeysAreKeptAndTheKeysAreNeverLogged) {
    // Consent has three states: not asked, given and refused. The later comparison with false
    // holds only for a stored refusal, because an empty optional does not equal false.
    EXPECT_FALSE(network.Consent().has_value());
    // The capture starts before the key is handed over, so a line logged by the setter itself
    // would be seen.
    Velmo::Engine::LogCapture log;
    network.SetAndroidAppKey("andr-secret-77");
    network.SetIosAppKey("");
    network.SetConsent(false);
    EXPECT_EQ(network.Consent(), false);
    EXPECT_TRUE(network.HasAndroidAppKey());
    EXPECT_FALSE(network.HasIosAppKey());
    EXPECT_FALSE(log.Contains("andr-secret-77"));
}

class FailingNetwork : public SimulatedNetwork {
protected:
    // Static because it runs while the base class's constructor argument is being made, before any
    // member exists.
    static SimulatedAdNetworkSettings Failing() {
        SimulatedAdNetworkSettings settings = Always();
        settings.errorRate = 1;
        settings.errorCodes = {"E-SIM"};
        return settings;
    }
    FailingNetwork() : SimulatedNetwork(Failing()) {}
};

// A failed cache attempt is a load failure, not an interstitial error: that one answers a show.
TEST_F(FailingNetwork, FailedLoadsCarryTheConfiguredCodeAndInterstitialCachingRetries) {
    network.InterstitialInit();
    network.RewardedFetch();
    network.BannerLoad(BannerSize::Automatic, BannerPosition::Bottom);
    // 2100 ms hold two latencies of 1000 ms. The interstitial therefore fails twice, the second
    // time after a retry of its own, while the rewarded video and the banner fail once and wait to
    // be asked again.
    loop.Advance(2100ms);
    EXPECT_EQ(TakeRaised(), (Events{{AdNetworkEvent::InterstitialLoadFailed, "E-SIM"},
                                    {AdNetworkEvent::RewardedFetchError, "E-SIM"},
                                    {AdNetworkEvent::BannerError, "E-SIM"},
                                    {AdNetworkEvent::InterstitialLoadFailed, "E-SIM"}}));
}

// Each run builds its own loop and network, so the seed is all that differs between runs. With a
// fill rate of 0.5 and an error rate of 0.2 the outcomes are mixed, and the order in which they
// come is what gets compared.
TEST(SimulatedNetworkDraws, TheSameSeedGivesTheSameOutcomesAndAnotherSeedOthers) {
    auto outcomes = [](std::uint64_t seed) {
        SimulatedAdNetworkSettings settings;
        settings.fillRate = 0.5;
        settings.errorRate = 0.2;
        settings.loadLatency = 10ms;
        settings.seed = seed;
        Velmo::Engine::FrameLoop loop;
        SimulatedAdNetwork network(settings, loop);
        std::mutex mutex;
        std::vector<std::string> seen;
        network.AddHandler(AdNetworkEvent::RewardedFetched, [&](const std::string&) {
            std::lock_guard lock(mutex);
            seen.push_back("fetched");
        });
        network.AddHandler(AdNetworkEvent::RewardedFetchError, [&](const std::string& code) {
            std::lock_guard lock(mutex);
            seen.push_back(code);
        });
        for (int i = 0; i < 40; ++i) {
            network.RewardedFetch();
            // 20 ms exceed the 10 ms latency, so each fetch has ended before the next begins. A
            // video that is ready is shown to use it up, which leaves the next fetch something to
            // load.
            loop.Advance(20ms);
            if (network.RewardedIsReady()) network.RewardedShow();
            loop.Step();
        }
        std::lock_guard lock(mutex);
        return seen;
    };
    const auto first = outcomes(11);
    EXPECT_EQ(first, outcomes(11));
    EXPECT_NE(first, outcomes(12));
    // Every fetch ends in exactly one event, a success or an error code, so 40 fetches leave 40
    // entries whatever was drawn.
    EXPECT_EQ(first.size(), 40U);
}

}  // namespace
