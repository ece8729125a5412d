/*
 * Checks the functions that start a stream, from fixed values to a hand-written subscribe
 * function. The simple sources finish inside Subscribe, so their results can be read straight
 * away. The Create tests keep the observer and call it later, which shows that nothing passes
 * after an end or a disposal and that the clean-up runs once per subscription.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
}

TEST(ValueSources, EmitTheirValuesAndEndAtOnce) {
    Recorder<int> ret;
    Recorder<int> of;
    Recorder<int> empty;
    Recorder<int> never;
    Recorder<int> thrown;
    Return(1).Subscribe(ret.AsObserver());
    Of(1, 2, 3).Subscribe(of.AsObserver());
    Empty<int>().Subscribe(empty.AsObserver());
    Never<int>().Subscribe(never.AsObserver());
    Throw<int>(std::runtime_error("no")).Subscribe(thrown.AsObserver());
    EXPECT_EQ(ret.Values(), (Ints{1}));
    EXPECT_TRUE(ret.Completed());
    EXPECT_EQ(of.Values(), (Ints{1, 2, 3}));
    EXPECT_TRUE(of.Completed());
    EXPECT_TRUE(empty.Values().empty());
    EXPECT_TRUE(empty.Completed());
    // Open means that neither a completion nor an error has arrived.
    EXPECT_TRUE(never.Open());
    EXPECT_EQ(thrown.ErrorMessage(), "no");
}

TEST(Defer, BuildsTheStreamAnewForEachSubscriber) {
    int built = 0;
    // Counts up before each stream is made, so the emitted value tells which build the subscriber
    // received: 1, then 2.
    auto deferred = Defer([&] { return Of(++built); });
    EXPECT_EQ(built, 0);
    Recorder<int> first;
    Recorder<int> second;
    deferred.Subscribe(first.AsObserver());
    deferred.Subscribe(second.AsObserver());
    EXPECT_EQ(first.Values(), (Ints{1}));
    EXPECT_EQ(second.Values(), (Ints{2}));
}

TEST(Create, EmitsLaterThroughTheObserverItKeptAndReleasesItsSetUpOnDisposal) {
    Observer<int> kept;
    int released = 0;
    auto created = Create<int>([&](Observer<int> observer) {
        kept = observer;
        return Disposable::Create([&] { ++released; });
    });
    Recorder<int> seen;
    auto subscription = created.Subscribe(seen.AsObserver());
    kept.OnNext(1);
    subscription.Dispose();
    // The kept observer outlives the subscription, so these late calls must be swallowed.
    kept.OnNext(2);
    kept.OnCompleted();
    EXPECT_EQ(seen.Values(), (Ints{1}));
    // Disposal is not an ending: the recorder sees neither a completion nor an error.
    EXPECT_TRUE(seen.Open());
    EXPECT_EQ(released, 1);
}

TEST(Create, KeepsTheGrammarAndReleasesItsSetUpWhenTheStreamEnds) {
    int released = 0;
    Recorder<int> seen;
    // The stream completes before the clean-up handle has been returned, so Create must dispose
    // that handle as soon as it receives it.
    Create<int>([&](Observer<int> observer) {
        observer.OnNext(1);
        observer.OnCompleted();
        observer.OnNext(2);
        observer.OnError(std::make_exception_ptr(std::runtime_error("late")));
        return Disposable::Create([&] { ++released; });
    }).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_TRUE(seen.Completed());
    EXPECT_FALSE(seen.Failed());
    EXPECT_EQ(released, 1);

    Observer<int> kept;
    // Covers the opposite order, where the handle is already held when the completion arrives,
    // raising the count from 1 to 2.
    auto later = Create<int>([&](Observer<int> observer) {
        kept = observer;
        return Disposable::Create([&] { ++released; });
    });
    later.Subscribe(seen.AsObserver());
    kept.OnCompleted();
    EXPECT_EQ(released, 2);
}

TEST(Create, AcceptsASubscribeFunctionThatReturnsNothing) {
    Recorder<int> seen;
    // The function returns no handle, so this subscription has no clean-up to run.
    Observable<int>::Create([](Observer<int> observer) { observer.OnNext(5); }).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{5}));
}
