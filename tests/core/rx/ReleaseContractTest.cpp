// Every operator keeps the same contract: disposing a subscription releases every source it
// subscribed, an error releases them as well, and a subscriber that disposes itself from inside
// a notification gets nothing more.
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/ReleaseCheck.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using Velmo::Engine::FrameLoop;
using namespace std::chrono_literals;

namespace {

using Probe = SubscriptionProbe<int>;

// One row of the operator table. The last field has a default, so a row only needs its name, its
// stream and the flag.
struct OperatorCase {
    std::string name;
    // The stream under test, over one or two probes.
    std::function<Observable<int>(Probe& a, Probe& b)> apply;
    // Whether the stream subscribes `b` (at once, or once `a` has emitted).
    bool usesB;
    // Makes the stream emit at least twice.
    std::function<void(Probe& a, Probe& b, FrameLoop& loop)> drive = [](Probe& a, Probe& b, FrameLoop& loop) {
        // Feeds both probes in each round so that operators needing a pair can emit. The 100 ms
        // step is longer than the 10 ms used by the Delay row, and the values differ, so
        // DistinctUntilChanged lets them through.
        for (int v = 1; v <= 3; ++v) {
            a.OnNext(v);
            b.OnNext(v);
            loop.Step(100ms);
        }
    };
};

// GoogleTest finds this by argument-dependent lookup and prints the operator's name for a
// parameter instead of its raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* out) {
    *out << c.name;
}

Observable<int> A(Probe& a) {
    return From(a);
}
Observable<int> B(Probe& b) {
    return From(b);
}

const std::vector<OperatorCase>& Cases() {
    // Arguments are chosen so that no operator ends or filters early: Take(10) outlasts the four
    // values the tests push, and Skip(0) drops none. Concat is marked false because its second
    // stream waits for the first to complete, which never happens in these tests. A new operator
    // needs only a row here to run through every test below.
    static const std::vector<OperatorCase> cases = {
        {"Select", [](Probe& a, Probe&) { return A(a) | Select([](int v) { return v + 1; }); }, false},
        {"Where", [](Probe& a, Probe&) { return A(a) | Where([](int) { return true; }); }, false},
        {"Scan", [](Probe& a, Probe&) { return A(a) | Scan(0, [](int s, int v) { return s + v; }); }, false},
        {"DistinctUntilChanged", [](Probe& a, Probe&) { return A(a) | DistinctUntilChanged(); }, false},
        {"Take", [](Probe& a, Probe&) { return A(a) | Take(10); }, false},
        {"Skip", [](Probe& a, Probe&) { return A(a) | Skip(0); }, false},
        {"Do", [](Probe& a, Probe&) { return A(a) | Do([](int) {}); }, false},
        {"DoOnSubscribe", [](Probe& a, Probe&) { return A(a) | DoOnSubscribe([] {}); }, false},
        {"AsUnitObservable",
         [](Probe& a, Probe&) { return A(a) | AsUnitObservable() | Select([](Unit) { return 0; }); }, false},
        {"StartWith", [](Probe& a, Probe&) { return A(a) | StartWith(0); }, false},
        {"Merge", [](Probe& a, Probe& b) { return Merge(a, b); }, true},
        {"Concat", [](Probe& a, Probe& b) { return Concat(a, b); }, false},
        {"CombineLatest",
         [](Probe& a, Probe& b) { return CombineLatest(a, b, [](int x, int y) { return x + y; }); }, true},
        {"WithLatestFrom",
         [](Probe& a, Probe& b) { return A(a) | WithLatestFrom(b, [](int x, int) { return x; }); }, true},
        {"Zip", [](Probe& a, Probe& b) { return Zip(a, b, [](int x, int y) { return x + y; }); }, true},
        {"Switch", [](Probe& a, Probe& b) { return A(a) | Select([&b](int) { return B(b); }) | Switch(); },
         true},
        {"SelectMany", [](Probe& a, Probe& b) { return A(a) | SelectMany([&b](int) { return B(b); }); },
         true},
        {"Share", [](Probe& a, Probe&) { return A(a) | Share(); }, false},
        {"Publish+RefCount", [](Probe& a, Probe&) { return A(a) | Publish() | RefCount(); }, false},
        {"Replay+RefCount", [](Probe& a, Probe&) { return A(a) | Replay(1) | RefCount(); }, false},
        {"Delay", [](Probe& a, Probe&) { return A(a) | Delay(10ms); }, false},
        {"DelayFrame", [](Probe& a, Probe&) { return A(a) | DelayFrame(1); }, false},
        {"ObserveOnMainThread", [](Probe& a, Probe&) { return A(a) | ObserveOnMainThread(); }, false},
        {"Trace", [](Probe& a, Probe&) { return A(a) | Trace("contract"); }, false},
    };
    return cases;
}

class ReleaseContract : public ::testing::TestWithParam<OperatorCase> {};

// Inner streams of Switch and SelectMany are subscribed on the first outer value.
void Prime(Probe& a) {
    // Uses 0, which differs from the first driven value of 1, so the next push still counts as a
    // change.
    a.OnNext(0);
}

}  // namespace

TEST_P(ReleaseContract, DisposingTheSubscriptionReleasesEverySource) {
    FrameLoop loop;
    Probe a;
    // The Switch and SelectMany rows keep a reference to this probe inside their selector, so it
    // has to outlive any use of the stream.
    Probe b;
    auto subscription = GetParam().apply(a, b).Subscribe([](int) {});
    Prime(a);
    // Rows such as Select have no subscription on the second probe, so it is checked only where
    // the flag says it takes part.
    if (GetParam().usesB) {
        ExpectReleasesAll([&] { subscription.Dispose(); }, a, b);
    } else {
        ExpectReleasesAll([&] { subscription.Dispose(); }, a);
    }
}

TEST_P(ReleaseContract, AnErrorReachesTheSubscriberAndReleasesEverySource) {
    FrameLoop loop;
    Probe a;
    Probe b;
    Recorder<int> seen;
    GetParam().apply(a, b).Subscribe(seen.AsObserver());
    Prime(a);
    a.OnError(std::make_exception_ptr(std::runtime_error("failed")));
    // ObserveOnMainThread holds the error back until the next frame, so without this step its row
    // would see no error.
    loop.Step();
    EXPECT_EQ(seen.ErrorMessage(), "failed");
    // Both probes can be checked for every row, since one that was never subscribed also counts as
    // not live.
    EXPECT_TRUE(NoneLive(a, b));
}

TEST_P(ReleaseContract, ASubscriberThatDisposesItselfInsideANotificationGetsNothingMore) {
    FrameLoop loop;
    Probe a;
    Probe b;
    int values = 0;
    bool subscribed = false;
    // Declared before Subscribe because the callback captures it by reference, and it stays empty
    // until Subscribe returns.
    Disposable self;
    // Values emitted during Subscribe itself (StartWith) come before the handle exists.
    self = GetParam().apply(a, b).Subscribe([&](int) {
        if (!subscribed) return;
        ++values;
        // Disposes from inside the delivery, while the operator is still on the call stack, so the
        // operator must not rely on its subscription being alive once this call returns.
        self.Dispose();
    });
    // From here on values count. The 0 that StartWith emits during Subscribe is left out, so the
    // expected total is 1 for that row too.
    subscribed = true;
    Prime(a);
    // Keeps pushing after the disposal, and for rows that have not emitted yet it also brings the
    // first value. Zip, for example, pairs the primed 0 with the first 1 from the other probe. In
    // the SelectMany row two inner streams are listening by then, so the first delivery must
    // silence the second.
    GetParam().drive(a, b, loop);
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(NoneLive(a, b));
}

INSTANTIATE_TEST_SUITE_P(EveryOperator, ReleaseContract, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here, so "Publish+RefCount" becomes
    // "Publish_RefCount". The cast is needed because isalnum is undefined for negative char
    // values.
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});
