/*
 * Checks the operators that flatten a stream of streams. Switch keeps one inner stream at a time,
 * while SelectMany keeps them all, so the tests push through older inner streams to tell the two
 * apart.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/SubscriptionProbe.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
}

TEST(Switch, FollowsOnlyTheNewestInnerStreamAndReleasesTheOlderOne) {
    Subject<Observable<int>> outer;
    SubscriptionProbe<int> older;
    SubscriptionProbe<int> newer;
    Recorder<int> seen;
    (outer | Switch()).Subscribe(seen.AsObserver());
    outer.OnNext(From(older));
    older.OnNext(1);
    outer.OnNext(From(newer));
    // The older stream was released when the newer one arrived, so this 2 is lost.
    older.OnNext(2);
    newer.OnNext(3);
    EXPECT_EQ(seen.Values(), (Ints{1, 3}));
    EXPECT_EQ(older.Live(), 0);
    EXPECT_EQ(newer.Live(), 1);
}

TEST(Switch, CompletesOnlyWhenTheOuterAndTheCurrentInnerStreamHaveCompleted) {
    Subject<Observable<int>> outer;
    Subject<int> inner;
    Recorder<int> seen;
    (outer | Switch()).Subscribe(seen.AsObserver());
    outer.OnNext(inner.AsObservable());
    outer.OnCompleted();
    EXPECT_FALSE(seen.Completed());
    inner.OnCompleted();
    EXPECT_TRUE(seen.Completed());
}

TEST(Switch, AbandonsAPendingInnerStreamWhenANewValueArrives) {
    Velmo::Engine::FrameLoop loop;
    Subject<int> plays;
    Recorder<int> seen;
    (plays | Select([](int v) { return TimerFrame(2) | Select([v](std::int64_t) { return v; }); }) | Switch())
        .Subscribe(seen.AsObserver());
    plays.OnNext(1);
    // Uses up one of the two frames the first timer needs, so it is still pending when 2 replaces
    // it. The three frames stepped later would be enough for both.
    loop.Step();
    plays.OnNext(2);
    loop.StepFrames(3);
    EXPECT_EQ(seen.Values(), (Ints{2}));
}

TEST(SelectMany, MergesTheStreamMadeForEachValue) {
    Subject<int> source;
    Subject<int> later;
    Recorder<int> seen;
    (source | SelectMany([&](int v) {
         return v == 1 ? later.AsObservable() : Of(v * 10);
     })).Subscribe(seen.AsObserver());
    source.OnNext(1);
    // Emits 20 at once, while the stream made for 1 stays subscribed and delivers its 5
    // afterwards.
    source.OnNext(2);
    later.OnNext(5);
    EXPECT_EQ(seen.Values(), (Ints{20, 5}));
}
