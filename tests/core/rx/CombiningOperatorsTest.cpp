/*
 * Checks the operators that join several streams into one. Subjects push values by hand in a
 * chosen interleaving, a Recorder keeps what comes out, and a SubscriptionProbe takes the place of
 * a source where subscriptions have to be counted as well. Where subjects drive a test, the order
 * of the pushes decides the expected values, so those lines can't be moved freely.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/SubscriptionProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
auto Plus() {
    return [](int a, int b) { return a + b; };
}
}  // namespace

TEST(Merge, InterleavesTheValuesAndCompletesWhenEveryStreamHas) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> seen;
    // Of(100) emits and completes during Subscribe, so 100 comes ahead of the pushed values, and
    // after that only the two subjects hold the merged stream open.
    Merge(a, b, Of(100)).Subscribe(seen.AsObserver());
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    EXPECT_FALSE(seen.Completed());
    b.OnCompleted();
    EXPECT_EQ(seen.Values(), (Ints{100, 1, 2, 3}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Merge, EndsOnTheFirstErrorAndReleasesTheOtherStreams) {
    SubscriptionProbe<int> a;
    SubscriptionProbe<int> b;
    Recorder<int> seen;
    (a | Merge(b)).Subscribe(seen.AsObserver());
    b.OnError(std::make_exception_ptr(std::runtime_error("b failed")));
    // The error has already released this probe, so the 1 must not reach the recorder.
    a.OnNext(1);
    EXPECT_EQ(seen.ErrorMessage(), "b failed");
    EXPECT_TRUE(seen.Values().empty());
    EXPECT_EQ(a.Live(), 0);
}

TEST(Concat, SubscribesEachStreamOnlyWhenTheOneBeforeItCompletes) {
    SubscriptionProbe<int> first;
    SubscriptionProbe<int> second;
    Recorder<int> seen;
    (first | Concat(second)).Subscribe(seen.AsObserver());
    EXPECT_EQ(second.Subscriptions(), 0);
    first.OnNext(1);
    first.OnCompleted();
    EXPECT_EQ(second.Subscriptions(), 1);
    second.OnNext(2);
    second.OnCompleted();
    EXPECT_EQ(seen.Values(), (Ints{1, 2}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Concat, RunsThroughAVeryLongRunOfStreamsThatCompleteAtOnce) {
    // Each stream completes inside its own subscription. If Concat subscribed the next one from
    // within that completion, the calls would nest 200000 deep and could exhaust the stack.
    std::vector<Observable<int>> streams(200000, Of(1));
    int sum = 0;
    bool completed = false;
    (FromVector(streams) | Concat())
        .Subscribe({[&](int v) { sum += v; }, [](std::exception_ptr) {}, [&] { completed = true; }});
    EXPECT_EQ(sum, 200000);
    EXPECT_TRUE(completed);
}

TEST(StartWith, EmitsItsValuesBeforeTheSource) {
    Recorder<int> seen;
    (Of(3) | StartWith(1, 2)).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1, 2, 3}));
    EXPECT_TRUE(seen.Completed());
}

TEST(CombineLatest, WaitsForBothThenCombinesTheLatestOnEveryValueOfEither) {
    Subject<int> a;
    Subject<std::string> b;
    Recorder<std::string> seen;
    CombineLatest(a, b, [](int n, const std::string& s) {
        return s + std::to_string(n);
    }).Subscribe(seen.AsObserver());
    a.OnNext(1);
    // Replaces the 1 before the other side has a value, so the first result is "x2" and no "x1"
    // appears.
    a.OnNext(2);
    b.OnNext("x");
    a.OnNext(3);
    b.OnNext("y");
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"x2", "x3", "y3"}));
}

TEST(CombineLatest, CompletesWhenBothCompleteOrAtOnceWhenOneCompletesWithoutAValue) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> both;
    (a | CombineLatest(b, Plus())).Subscribe(both.AsObserver());
    a.OnNext(1);
    b.OnNext(1);
    a.OnCompleted();
    // The completed side still lends its last value: 1 + 2 = 3.
    b.OnNext(2);
    EXPECT_FALSE(both.Completed());
    b.OnCompleted();
    EXPECT_EQ(both.Values(), (Ints{2, 3}));
    EXPECT_TRUE(both.Completed());

    SubscriptionProbe<int> never;
    Recorder<int> empty;
    // A side that ends without a value can never form a pair, so the result ends even though the
    // other side never does.
    CombineLatest(Empty<int>(), never, Plus()).Subscribe(empty.AsObserver());
    EXPECT_TRUE(empty.Completed());
    EXPECT_EQ(never.Live(), 0);
}

TEST(WithLatestFrom, DropsSourceValuesUntilTheOtherStreamHasEmitted) {
    Subject<int> source;
    Subject<int> other;
    Recorder<int> seen;
    (source | WithLatestFrom(other, [](int s, int o) { return s * 10 + o; })).Subscribe(seen.AsObserver());
    source.OnNext(1);
    other.OnNext(5);
    other.OnNext(6);
    // Combines with 6, the newest value, not 5: 2 * 10 + 6 = 26.
    source.OnNext(2);
    // The completed stream's 6 stays in use, giving 36 for the next 3; only the source's
    // completion ends the result.
    other.OnCompleted();
    source.OnNext(3);
    source.OnCompleted();
    EXPECT_EQ(seen.Values(), (Ints{26, 36}));
    EXPECT_TRUE(seen.Completed());
}

TEST(WithLatestFrom, SubscribesTheOtherStreamFirstSoThatAReplayedValueIsReady) {
    // Of(1, 2) runs out while it is being subscribed, so the 5 has to be there already: 1 + 5 = 6
    // and 2 + 5 = 7.
    BehaviorSubject<int> other(5);
    Recorder<int> seen;
    (Of(1, 2) | WithLatestFrom(other, Plus())).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{6, 7}));
}

TEST(Zip, PairsValuesInArrivalOrderAndCompletesWhenOneSideIsExhausted) {
    Subject<int> a;
    Subject<int> b;
    Recorder<std::tuple<int, int>> seen;
    Zip(a, b, [](int x, int y) { return std::tuple(x, y); }).Subscribe(seen.AsObserver());
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext(10);
    // The 2 is still waiting for a partner, so the result stays open until 20 uses it up.
    a.OnCompleted();
    EXPECT_FALSE(seen.Completed());
    b.OnNext(20);
    EXPECT_EQ(seen.Values(), (std::vector<std::tuple<int, int>>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(seen.Completed());
}
