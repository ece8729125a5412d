/*
 * Checks the operators that let only part of a stream through by position. Probes show whether the
 * source is subscribed and when it is let go, while synchronous sources and re-entrant pushes test
 * that the cut-off holds before the subscription has settled.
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

TEST(Take, GivesTheFirstValuesThenCompletesAndReleasesTheSource) {
    SubscriptionProbe<int> source;
    Recorder<int> seen;
    (source | Take(2)).Subscribe(seen.AsObserver());
    // The 3 arrives after the second value has already completed the result, so it must be lost.
    for (int v : {1, 2, 3}) source.OnNext(v);
    EXPECT_EQ(seen.Values(), (Ints{1, 2}));
    EXPECT_TRUE(seen.Completed());
    EXPECT_EQ(source.Live(), 0);
}

TEST(Take, OfZeroCompletesWithoutSubscribingTheSource) {
    SubscriptionProbe<int> source;
    Recorder<int> seen;
    (source | Take(0)).Subscribe(seen.AsObserver());
    EXPECT_TRUE(seen.Completed());
    EXPECT_EQ(source.Subscriptions(), 0);
}

TEST(Take, LetsNoValueThroughThatTheSourcePushesFromInsideTheLastOne) {
    Subject<int> subject;
    Recorder<int> seen;
    (subject | Take(1) | DoOnNext([&](int v) { subject.OnNext(v + 1); })).Subscribe(seen.AsObserver());
    // The handler pushes 2 while 1 is still being delivered. Take must use up its count before
    // passing a value on; otherwise 2 would get through and push 3, and so on.
    subject.OnNext(1);
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Take, EndsASynchronousSourceAfterTheLastValueItWanted) {
    Recorder<int> seen;
    (Of(1, 2, 3) | Take(1)).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Skip, DropsTheFirstValues) {
    Recorder<int> seen;
    (Of(1, 2, 3) | Skip(2)).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{3}));
    EXPECT_TRUE(seen.Completed());
}

TEST(First, GivesTheFirstValueThenCompletesAndReleasesTheSource) {
    SubscriptionProbe<int> source;
    Recorder<int> seen;
    (source | First()).Subscribe(seen.AsObserver());
    source.OnNext(7);
    source.OnNext(8);
    EXPECT_EQ(seen.Values(), (Ints{7}));
    EXPECT_TRUE(seen.Completed());
    EXPECT_EQ(source.Live(), 0);
}

TEST(First, FailsWhenTheSourceCompletesEmpty) {
    Recorder<int> seen;
    (Empty<int>() | First()).Subscribe(seen.AsObserver());
    // Stops the test when no error arrived, because rethrowing a null exception pointer is
    // undefined behaviour.
    ASSERT_TRUE(seen.Failed());
    EXPECT_THROW(std::rethrow_exception(seen.Error()), EmptySequenceError);
}
