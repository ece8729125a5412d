// The ad network adapter's event streams against an SDK that raises its events on other threads:
// each reaches the main thread, the banner and interstitial ones wait for the player's focus, and
// every subscriber has a handler of its own for as long as it is subscribed.
#include "core/rx/testing/Recorder.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/loop/FrameLoop.h"
#include "features/adnetwork/AdNetworkBannerErrorStream.h"
#include "features/adnetwork/AdNetworkBannerShownStream.h"
#include "features/adnetwork/AdNetworkInterstitialHiddenStream.h"
#include "features/adnetwork/AdNetworkRewardedFetchErrorStream.h"
#include "features/adnetwork/AdNetworkRewardedShownStream.h"
#include "tests/features/adnetwork/ThreadedSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Rx = Velmo::Common::Rx;

using Plugins::AdNetwork::Rx::Streams::Banner::AdNetworkBannerErrorStream;
using Plugins::AdNetwork::Rx::Streams::Banner::AdNetworkBannerShownStream;
using Plugins::AdNetwork::Rx::Streams::Interstitial::AdNetworkInterstitialHiddenStream;
using Plugins::AdNetwork::Rx::Streams::Rewarded::AdNetworkRewardedFetchErrorStream;
using Plugins::AdNetwork::Rx::Streams::Rewarded::AdNetworkRewardedShownStream;
using Velmo::Engine::ApplicationFocus;
using Event = ThreadedSdk::Event;

namespace {

// Each test declares its streams and subscriptions as locals, so they are gone before these
// members are destroyed and the SDK outlives every handler registered with it. The tests reach the
// focus through the static functions of ApplicationFocus and move time only by stepping the loop.
class AdNetworkStreams : public testing::Test {
protected:
    ApplicationFocus focus;
    Velmo::Engine::FrameLoop loop;
    ThreadedSdk sdk;
    // Taken while the fixture is constructed, on the thread that also runs the test body and steps
    // the loop, so it is the thread that deliveries are compared with.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AdNetworkStreams, EventsRaisedOnTheSdkThreadReachSubscribersOnTheMainThreadAtTheNextFrame) {
    // One stream that waits for focus and one that does not share a single recording function, so
    // their relative order can be checked as well as their thread.
    AdNetworkBannerErrorStream gated;
    gated.Init(sdk);
    AdNetworkRewardedFetchErrorStream direct;
    direct.Init(sdk);
    std::vector<std::string> codes;
    std::vector<std::thread::id> threads;
    // The two vectors have no lock. That holds only while this function runs inside loop.Step on
    // the main thread, which is what the test checks.
    auto record = [&](const std::string& code) {
        codes.push_back(code);
        threads.push_back(std::this_thread::get_id());
    };
    auto first = gated.Subscribe(record);
    auto second = direct.Subscribe(record);

    sdk.RaiseFromThread(Event::BannerError, "E-1");
    sdk.RaiseFromThread(Event::RewardedFetchError, "E-2");
    // RaiseFromThread joins its thread before it returns, so a delivery made directly from the
    // handler would already be in codes here. No waiting is needed to trust the empty result.
    EXPECT_TRUE(codes.empty()) << "nothing is delivered on the SDK's thread";
    loop.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"E-1", "E-2"}));
    // One thread id is stored for each code, so the comparison above also tells that this loop has
    // two ids to look at rather than none.
    for (const auto& thread : threads) EXPECT_EQ(thread, mainThread);
    first.Dispose();
    second.Dispose();
}

TEST_F(AdNetworkStreams, EventsRaisedWithoutFocusAreReleasedInOrderOnTheFirstFocusedFrame) {
    AdNetworkBannerErrorStream errors;
    errors.Init(sdk);
    Rx::Testing::Recorder<std::string> seen;
    auto subscription = errors.Subscribe(seen.AsObserver());

    // Two separate reasons withhold focus in this test: the hold taken here and the unfocused
    // window set below. "first" is raised under the hold alone, "second" under both.
    auto cover = ApplicationFocus::Hold();
    sdk.RaiseFromThread(Event::BannerError, "first");
    ApplicationFocus::SetWindowFocused(false);
    sdk.RaiseFromThread(Event::BannerError, "second");
    loop.StepFrames(10);
    // This ends only one of the two reasons. A gate that watched holds but not the window would
    // deliver during the next ten frames.
    cover.Release();
    loop.StepFrames(10);
    EXPECT_TRUE(seen.Values().empty()) << "the window still has no focus";

    ApplicationFocus::SetWindowFocused(true);
    // A single step has to bring out both events. A gate that released one waiting event per frame
    // would leave "second" behind and fail the comparison.
    loop.Step();
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"first", "second"}))
        << "both on the first focused frame";
    subscription.Dispose();
}

TEST_F(AdNetworkStreams, AnEventHeldUnderAnAdComesOutBeforeTheEventsOfOtherStreamsThatFollowIt) {
    AdNetworkBannerShownStream shown;
    shown.Init(sdk);
    AdNetworkInterstitialHiddenStream hidden;
    hidden.Init(sdk);
    std::vector<std::string> order;
    auto first = shown.Subscribe([&](Rx::Unit) { order.push_back("banner shown"); });
    auto second = hidden.Subscribe([&](Rx::Unit) { order.push_back("interstitial hidden"); });

    auto cover = ApplicationFocus::Hold();
    sdk.RaiseFromThread(Event::BannerShown);
    // These frames let the banner event leave the SDK's thread and start waiting for focus, so it
    // is held back at the gate and not merely queued for the next frame.
    loop.StepFrames(3);
    cover.Release();
    // Raised after the release, so this event has no hold to wait for. Both are due in the same
    // step, and the older one must not be overtaken by the newer.
    sdk.RaiseFromThread(Event::InterstitialHidden);
    loop.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"banner shown", "interstitial hidden"}));
    first.Dispose();
    second.Dispose();
}

TEST_F(AdNetworkStreams, TwoSubscribersEachReceiveEveryEventOnceThroughTheirOwnHandler) {
    AdNetworkBannerShownStream shown;
    shown.Init(sdk);
    AdNetworkRewardedShownStream rewarded;
    rewarded.Init(sdk);
    Rx::Testing::Recorder<Rx::Unit> a, b, c, d;
    // The braces make an initializer list, whose elements are const. The loop that ends the
    // subscriptions therefore disposes copies, and the zero handler counts at the end show that
    // disposing a copy ends the subscription itself.
    auto subscriptions = {shown.Subscribe(a.AsObserver()), shown.Subscribe(b.AsObserver()),
                          rewarded.Subscribe(c.AsObserver()), rewarded.Subscribe(d.AsObserver())};
    // Two handlers for two subscribers of one stream object: the stream registers with the SDK
    // once per subscription and does not share one registration.
    EXPECT_EQ(sdk.Handlers(Event::BannerShown), 2U);
    EXPECT_EQ(sdk.Handlers(Event::RewardedShown), 2U);

    // Two banner events and one rewarded event come before a single step, so a and b must each
    // hold 2 values and c and d 1. Equal events must not be merged, and neither stream may hear
    // the other's.
    sdk.RaiseFromThread(Event::BannerShown);
    sdk.RaiseFromThread(Event::BannerShown);
    sdk.RaiseFromThread(Event::RewardedShown);
    loop.Step();
    EXPECT_EQ(a.Values().size(), 2U);
    EXPECT_EQ(b.Values().size(), 2U);
    EXPECT_EQ(c.Values().size(), 1U);
    EXPECT_EQ(d.Values().size(), 1U);
    for (auto subscription : subscriptions) subscription.Dispose();
    EXPECT_EQ(sdk.Handlers(Event::BannerShown), 0U);
    EXPECT_EQ(sdk.Handlers(Event::RewardedShown), 0U);
}

TEST_F(AdNetworkStreams, ASubscriptionDisposedWhileItsEventWaitsForFocusNeverReceivesItAndDropsItsHandler) {
    AdNetworkInterstitialHiddenStream hidden;
    hidden.Init(sdk);
    Rx::Testing::Recorder<Rx::Unit> gone, staying;
    auto disposed = hidden.Subscribe(gone.AsObserver());
    auto kept = hidden.Subscribe(staying.AsObserver());

    auto cover = ApplicationFocus::Hold();
    sdk.RaiseFromThread(Event::InterstitialHidden);
    loop.StepFrames(3);
    // The event has left the SDK by now and is waiting for focus, so removing the handler is not
    // enough: the disposal has to cancel the waiting delivery too.
    disposed.Dispose();
    // The handler left is the one of `kept`; disposing one subscription must not touch its
    // neighbour.
    EXPECT_EQ(sdk.Handlers(Event::InterstitialHidden), 1U);
    cover.Release();
    // More frames than a delivery needs, so that one arriving late for the disposed subscriber
    // would still be caught.
    loop.StepFrames(3);
    EXPECT_TRUE(gone.Values().empty());
    EXPECT_EQ(staying.Values().size(), 1U);
    kept.Dispose();
}

TEST_F(AdNetworkStreams, AnEventPostedBeforeItsSubscriptionEndsIsNotDelivered) {
    AdNetworkRewardedShownStream shown;
    shown.Init(sdk);
    Rx::Testing::Recorder<Rx::Unit> seen;
    auto subscription = shown.Subscribe(seen.AsObserver());
    sdk.RaiseFromThread(Event::RewardedShown);
    // The event is already queued for the main thread but no frame has run. The disposal has to be
    // looked at when the queued work runs, not only when the SDK raises the event.
    subscription.Dispose();
    loop.Step();
    EXPECT_TRUE(seen.Values().empty());
}

}  // namespace
