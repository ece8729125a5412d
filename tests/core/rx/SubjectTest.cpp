/*
 * Pins down who gets what from Subject, BehaviorSubject and ReplaySubject: observers present at a
 * push, observers that come late, and observers that change the subject while it is notifying
 * them. The tests push values by hand and compare what Recorder objects or lambdas collected.
 * Delivery is synchronous and follows subscription order, so each expectation can stand right
 * after the push, and the order of the Subscribe calls is part of the setup in the reentrant
 * tests.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace Velmo::Common::Rx;
using Velmo::Common::Rx::Testing::Recorder;

namespace {
using Ints = std::vector<int>;
}

TEST(Subject, DeliversEachValueOnlyToTheObserversSubscribedAtThatMoment) {
    Subject<int> subject;
    Recorder<int> early;
    Recorder<int> late;
    // The returned Disposable is dropped, which does not end the subscription: early still gets
    // both values.
    subject.Subscribe(early.AsObserver());
    subject.OnNext(1);
    subject.Subscribe(late.AsObserver());
    subject.OnNext(2);
    EXPECT_EQ(early.Values(), (Ints{1, 2}));
    EXPECT_EQ(late.Values(), (Ints{2}));
}

TEST(Subject, DeliversNothingAfterItsEndAndGivesLateObserversTheEndAtOnce) {
    Subject<int> completed;
    Recorder<int> seen;
    completed.Subscribe(seen.AsObserver());
    completed.OnCompleted();
    // The first end wins. Neither this value nor the error after it may change what seen has
    // recorded.
    completed.OnNext(1);
    completed.OnError(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(seen.Values().empty());
    EXPECT_TRUE(seen.Completed());
    EXPECT_FALSE(seen.Failed());

    Subject<int> failed;
    // Fails with nobody subscribed; the error is kept and handed to late when it subscribes.
    failed.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    Recorder<int> late;
    failed.Subscribe(late.AsObserver());
    EXPECT_EQ(late.ErrorMessage(), "boom");
    EXPECT_FALSE(failed.HasObservers());
}

TEST(Subject, AnObserverThatDisposesItselfDuringAnEmissionGetsNothingMoreAndTheOthersCarryOn) {
    Subject<int> subject;
    Ints first;
    Recorder<int> second;
    // Declared before the Subscribe call so that the lambda can capture it. It is assigned by the
    // time the lambda runs, because a plain Subject emits nothing during Subscribe.
    Disposable self;
    self = subject.Subscribe([&](int value) {
        first.push_back(value);
        self.Dispose();
    });
    subject.Subscribe(second.AsObserver());
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(first, (Ints{1}));
    EXPECT_EQ(second.Values(), (Ints{1, 2}));
}

TEST(Subject, AnObserverDisposedByAnotherDuringAnEmissionDoesNotGetThatValue) {
    Subject<int> subject;
    Recorder<int> victim;
    Disposable victimSubscription;
    subject.Subscribe([&](int) { victimSubscription.Dispose(); });
    // Subscribed second, so the disposer runs first and ends this subscription while value 1 is
    // still on its way. Value 2 then calls Dispose again, which must do no harm.
    victimSubscription = subject.Subscribe(victim.AsObserver());
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_TRUE(victim.Values().empty());
}

TEST(Subject, AnObserverSubscribedDuringAnEmissionGetsTheNextValueButNotThatOne) {
    Subject<int> subject;
    Recorder<int> added;
    bool subscribed = false;
    subject.Subscribe([&](int) {
        // Without this guard, value 2 would subscribe added a second time.
        if (subscribed) return;
        subscribed = true;
        subject.Subscribe(added.AsObserver());
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(added.Values(), (Ints{2}));
}

TEST(Subject, CompletingFromInsideAnEmissionEndsEveryObserverWithoutTheRestOfThatValue) {
    Subject<int> subject;
    Recorder<int> later;
    // Runs before later has been given value 1, so later gets the completion instead of the value.
    subject.Subscribe([&](int) { subject.OnCompleted(); });
    subject.Subscribe(later.AsObserver());
    subject.OnNext(1);
    EXPECT_TRUE(later.Values().empty());
    EXPECT_TRUE(later.Completed());
}

TEST(Subject, AValuePushedFromInsideAnEmissionReachesEveryObserver) {
    Subject<int> subject;
    Recorder<int> first;
    Recorder<int> second;
    subject.Subscribe(first.AsObserver());
    subject.Subscribe([&](int value) {
        // The nested push is delivered in full before the outer one goes on: first gets 1, then 2
        // reaches all three, and only then does second get 1. That is why second records 2 before
        // 1. The test on value stops the recursion.
        if (value == 1) subject.OnNext(2);
    });
    subject.Subscribe(second.AsObserver());
    subject.OnNext(1);
    EXPECT_EQ(first.Values(), (Ints{1, 2}));
    EXPECT_EQ(second.Values(), (Ints{2, 1}));
}

TEST(Subject, ItsOwnerMayDestroyItFromInsideANotification) {
    std::optional<Subject<int>> owned(std::in_place);
    Recorder<int> after;
    // Runs the subject's destructor while its OnNext is still on the stack. The observer after
    // must still get 1, so the running emission cannot rely on the subject being alive.
    owned->Subscribe([&](int) { owned.reset(); });
    owned->Subscribe(after.AsObserver());
    owned->OnNext(1);
    EXPECT_FALSE(owned.has_value());
    EXPECT_EQ(after.Values(), (Ints{1}));

    std::optional<BehaviorSubject<int>> replaying(std::in_place, 5);
    // A BehaviorSubject emits 5 from within Subscribe, so here it is destroyed before Subscribe
    // has returned.
    replaying->Subscribe([&](int) { replaying.reset(); });
    EXPECT_FALSE(replaying.has_value());
}

TEST(BehaviorSubject, GivesANewObserverTheCurrentValueThenEveryLaterOne) {
    BehaviorSubject<int> subject(1);
    subject.OnNext(2);
    Recorder<int> seen;
    subject.Subscribe(seen.AsObserver());
    subject.OnNext(3);
    EXPECT_EQ(seen.Values(), (Ints{2, 3}));
    EXPECT_EQ(subject.Value(), 3);
}

TEST(BehaviorSubject, GivesOnlyTheEndOnceEnded) {
    BehaviorSubject<int> subject(1);
    subject.OnCompleted();
    Recorder<int> seen;
    subject.Subscribe(seen.AsObserver());
    EXPECT_TRUE(seen.Values().empty());
    EXPECT_TRUE(seen.Completed());
    // The end stops the replay of the value to new observers, but the value stays readable.
    EXPECT_EQ(subject.Value(), 1);
}

TEST(ReplaySubject, ReplaysEverythingByDefaultAndTheLastValuesWhenBounded) {
    ReplaySubject<int> all;
    // Keeps two values: after 1, 2, 3 it holds 2 and 3, and the live 4 then follows them.
    ReplaySubject<int> lastTwo(2);
    for (int value : {1, 2, 3}) {
        all.OnNext(value);
        lastTwo.OnNext(value);
    }
    Recorder<int> fromAll;
    Recorder<int> fromLastTwo;
    all.Subscribe(fromAll.AsObserver());
    lastTwo.Subscribe(fromLastTwo.AsObserver());
    lastTwo.OnNext(4);
    EXPECT_EQ(fromAll.Values(), (Ints{1, 2, 3}));
    EXPECT_EQ(fromLastTwo.Values(), (Ints{2, 3, 4}));
}

// Unlike a BehaviorSubject, it still replays its values after completion, and only then passes on
// the end.
TEST(ReplaySubject, ReplaysThenEndsOnceCompleted) {
    ReplaySubject<int> subject;
    subject.OnNext(1);
    subject.OnCompleted();
    Recorder<int> seen;
    subject.Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_TRUE(seen.Completed());
}

TEST(ReplaySubject, AValuePushedByAnObserverWhileItIsReplayedReachesItToo) {
    // With room for one value, pushing 2 during the replay pushes 1 out of the buffer being
    // replayed. The observer must still get 2 exactly once, and 3 live after it.
    ReplaySubject<int> subject(1);
    subject.OnNext(1);
    Ints seen;
    subject.Subscribe([&](int value) {
        seen.push_back(value);
        if (value == 1) subject.OnNext(2);
    });
    subject.OnNext(3);
    EXPECT_EQ(seen, (Ints{1, 2, 3}));
}
