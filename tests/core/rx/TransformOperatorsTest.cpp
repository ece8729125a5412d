/*
 * Checks the operators that map, filter and fold values, then the error rules they share. The
 * first tests use Of, which emits its values and completes during Subscribe, so the Recorder is
 * full when the call returns. The error tests use a SubscriptionProbe instead: values are pushed
 * by hand, and Live tells whether the chain has let go of its source.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/SubscriptionProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
}

TEST(Select, MapsEveryValueAndPassesTheCompletionOn) {
    Recorder<std::string> seen;
    (Of(1, 2) | Select([](int v) { return std::to_string(v * 10); })).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"10", "20"}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Where, PassesOnlyTheValuesThatSatisfyThePredicate) {
    Recorder<int> seen;
    (Of(1, 2, 3, 4) | Where([](int v) { return v % 2 == 0; })).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{2, 4}));
    EXPECT_TRUE(seen.Completed());
}

// The seed is not emitted itself: 10 + 1 gives 11, then 13, then 16.
TEST(Scan, EmitsEachRunningStateStartingFromTheSeed) {
    Recorder<long> seen;
    (Of(1, 2, 3) | Scan(10L, [](long sum, int v) { return sum + v; })).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (std::vector<long>{11, 13, 16}));
}

// Compares only with the value just before, so the last 1 passes although a 1 came earlier.
TEST(DistinctUntilChanged, DropsAValueEqualToTheOneBeforeIt) {
    Recorder<int> seen;
    (Of(1, 1, 2, 2, 1) | DistinctUntilChanged()).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values(), (Ints{1, 2, 1}));
}

TEST(AsUnitObservable, TurnsEveryValueIntoAUnit) {
    Recorder<Unit> seen;
    (Of(std::string("a"), std::string("b")) | AsUnitObservable()).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Values().size(), 2u);
}

TEST(UserCodeInAnOperator, ThatThrowsEndsTheStreamWithThatErrorAndReleasesTheSource) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        Observable<int> (*apply)(Observable<int>);
    };
    const Case cases[] = {
        {"Select",
         [](Observable<int> s) { return s | Select([](int) -> int { throw std::runtime_error("bad"); }); }},
        {"Where",
         [](Observable<int> s) { return s | Where([](int) -> bool { throw std::runtime_error("bad"); }); }},
        {"Scan",
         [](Observable<int> s) {
             return s | Scan(0, [](int, int) -> int { throw std::runtime_error("bad"); });
         }},
        {"Do", [](Observable<int> s) { return s | DoOnNext([](int) { throw std::runtime_error("bad"); }); }},
        {"CombineLatest",
         [](Observable<int> s) {
             // Of(1) supplies the right side on subscription, so the first source value already
             // calls the throwing function.
             return CombineLatest(s, Of(1), [](int, int) -> int { throw std::runtime_error("bad"); });
         }},
    };
    for (const auto& c : cases) {
        // Adds the operator's name to a failure message, since all cases share the checks below.
        SCOPED_TRACE(c.name);
        SubscriptionProbe<int> source;
        Recorder<int> seen;
        c.apply(From(source)).Subscribe(seen.AsObserver());
        source.OnNext(1);
        // Must have no effect: the first value ended the stream, and the throwing function may not
        // turn this one into a second error.
        source.OnNext(2);
        EXPECT_EQ(seen.ErrorMessage(), "bad");
        EXPECT_TRUE(seen.Values().empty());
        // The operator itself has to drop its source after the throw; nothing in the test disposes
        // the subscription.
        EXPECT_EQ(source.Live(), 0);
    }
}

TEST(SourceErrors, PassThroughAChainAndReleaseIt) {
    SubscriptionProbe<int> source;
    Recorder<int> seen;
    (source | Select([](int v) { return v; }) | Where([](int) { return true; }) | Scan(0, [](int a, int b) {
         return a + b;
     })).Subscribe(seen.AsObserver());
    source.OnNext(1);
    // None of the three operators handles the error, so it reaches the Recorder unchanged after
    // the value 1, and the whole chain releases the probe.
    source.OnError(std::make_exception_ptr(std::runtime_error("source failed")));
    EXPECT_EQ(seen.Values(), (Ints{1}));
    EXPECT_EQ(seen.ErrorMessage(), "source failed");
    EXPECT_EQ(source.Live(), 0);
}

// Subscribing with only a value handler leaves an error nowhere to go. It travels down through
// Select and comes back as an exception out of OnError, so the code that raises an error must be
// ready for a throw.
TEST(AnErrorWithoutAHandler, IsRethrownToWhoeverRaisedIt) {
    Subject<int> subject;
    (subject | Select([](int v) { return v; })).Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("unhandled"))),
                 std::runtime_error);
}
