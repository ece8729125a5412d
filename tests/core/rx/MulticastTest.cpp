/*
 * Checks the operators that let many subscribers use one subscription to the source. Publish and
 * Replay wait for an explicit Connect, while Share connects with its first subscriber and lets go
 * with its last. Probes count how often the source is subscribed and how many subscriptions are
 * live, which separates a shared connection from a repeated one.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/SubscriptionProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
}

TEST(Publish, SubscribesTheSourceOnlyOnConnectAndOnceForEverySubscriber) {
    SubscriptionProbe<int> source;
    auto published = source | Publish();
    Recorder<int> first;
    Recorder<int> second;
    published.Subscribe(first.AsObserver());
    published.Subscribe(second.AsObserver());
    EXPECT_EQ(source.Subscriptions(), 0);
    auto connection = published.Connect();
    // A second Connect during a live connection returns a live handle and does not subscribe the
    // source again, so the count below stays at 1.
    EXPECT_EQ(published.Connect().IsDisposed(), false);
    EXPECT_EQ(source.Subscriptions(), 1);
    source.OnNext(1);
    connection.Dispose();
    // The subscribers are still attached, but nothing feeds them once the connection is gone.
    source.OnNext(2);
    EXPECT_EQ(first.Values(), (Ints{1}));
    EXPECT_EQ(second.Values(), (Ints{1}));
    EXPECT_EQ(source.Live(), 0);
}

TEST(Publish, ConnectsAgainAfterTheConnectionWasDisposed) {
    SubscriptionProbe<int> source;
    auto published = source | Publish();
    // Ends the first connection at once, so the next Connect has to make a new one: two
    // subscriptions in total, one of them live.
    published.Connect().Dispose();
    published.Connect();
    EXPECT_EQ(source.Subscriptions(), 2);
    EXPECT_EQ(source.Live(), 1);
}

TEST(Share, KeepsServingItsSubscribersAfterTheStreamObjectIsGone) {
    SubscriptionProbe<int> source;
    Recorder<int> seen;
    // The shared stream is a temporary that dies at the end of this statement, so the subscription
    // alone has to keep the connection working.
    auto subscription = (source | Share() | Select([](int v) { return v * 2; })).Subscribe(seen.AsObserver());
    source.OnNext(1);
    EXPECT_EQ(seen.Values(), (Ints{2}));
    subscription.Dispose();
    EXPECT_EQ(source.Live(), 0);
}

TEST(Replay, GivesALateSubscriberTheLastValuesThenTheLiveOnes) {
    Subject<int> source;
    auto replayed = source | Replay(1);
    // Must come before the pushes, because a Subject does not keep values for later subscribers.
    replayed.Connect();
    source.OnNext(1);
    // Pushes 1 out of the one-value buffer, so the late subscriber starts with 2.
    source.OnNext(2);
    Recorder<int> late;
    replayed.Subscribe(late.AsObserver());
    source.OnNext(3);
    EXPECT_EQ(late.Values(), (Ints{2, 3}));
}

TEST(Share, SubscribesTheSourceOnceForManySubscribersAndReleasesItWithTheLast) {
    SubscriptionProbe<int> source;
    auto shared = source | Share();
    Recorder<int> first;
    Recorder<int> second;
    auto a = shared.Subscribe(first.AsObserver());
    auto b = shared.Subscribe(second.AsObserver());
    source.OnNext(1);
    EXPECT_EQ(source.Subscriptions(), 1);
    a.Dispose();
    // One subscriber is left, so the source must stay subscribed; only the second Dispose may
    // release it.
    EXPECT_EQ(source.Live(), 1);
    b.Dispose();
    EXPECT_EQ(source.Live(), 0);
    EXPECT_EQ(first.Values(), (Ints{1}));
    EXPECT_EQ(second.Values(), (Ints{1}));
}

TEST(Share, SubscribesTheSourceAgainForASubscriberThatComesAfterAllLeft) {
    SubscriptionProbe<int> source;
    auto shared = source | Share();
    Recorder<int> first;
    Recorder<int> second;
    shared.Subscribe(first.AsObserver()).Dispose();
    // Nobody is subscribed at this point, so the 1 is lost and does not turn up for the second
    // subscriber.
    source.OnNext(1);
    shared.Subscribe(second.AsObserver());
    source.OnNext(2);
    EXPECT_EQ(source.Subscriptions(), 2);
    EXPECT_EQ(source.Live(), 1);
    EXPECT_TRUE(first.Values().empty());
    EXPECT_EQ(second.Values(), (Ints{2}));
}

TEST(Share, GivesASubscriberThatComesAfterTheSourceEndedOnlyTheEnd) {
    int subscriptions = 0;
    auto shared = Defer([&] {
                      ++subscriptions;
                      // Emits the number of the subscription. A second run of the factory would
                      // give 2, but the late subscriber receives only the completion.
                      return Of(subscriptions);
                  }) |
                  Share();
    Recorder<int> first;
    Recorder<int> second;
    shared.Subscribe(first.AsObserver());
    shared.Subscribe(second.AsObserver());
    EXPECT_EQ(first.Values(), (Ints{1}));
    EXPECT_TRUE(second.Values().empty());
    EXPECT_TRUE(second.Completed());
    EXPECT_EQ(subscriptions, 1);
}

TEST(Share, ReleasesTheSourceWhenItsOnlySubscriberEndsWhileConnecting) {
    SubscriptionProbe<int> source;
    // Emits its 1 while Share is still connecting, so Take(1) ends the only subscriber before the
    // connection is complete. Share must notice this and still release the source.
    BehaviorSubject<int> replaying(1);
    Recorder<int> seen;
    (replaying | Share() | Take(1)).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_FALSE(replaying.HasObservers());

    auto shared = source | Share();
    auto subscription = (shared | Take(1)).Subscribe(seen.AsObserver());
    // Covers the ordinary case, where the last subscriber ends after connecting; the next
    // subscriber then makes a second subscription to the source.
    source.OnNext(2);
    EXPECT_EQ(source.Live(), 0);
    (shared | Take(1)).Subscribe(seen.AsObserver());
    EXPECT_EQ(source.Subscriptions(), 2);
}
