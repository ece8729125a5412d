// The stream bases as game code uses them: a concrete stream derives from a base, names its own
// interface, and composes its source in its injection method; consumers see only the interface.
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/rx/testing/ReleaseCheck.h"
#include "core/streams/RepeatableStream.h"
#include "core/streams/SharedStream.h"
#include "core/streams/SimpleStream.h"
#include "core/streams/SubjectStream.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using Velmo::Engine::IsDevelopmentBuild;
using Velmo::Engine::LogCapture;

namespace game {

// Adds no members. Its own type lets consumers depend on this one stream without knowing which
// base implements it.
struct IScoreStream : IObservable<int> {};

// Doubles every click count; counts how often its source chain runs.
template <template <typename, typename> typename Base>
class ScoreStream final : public Base<int, IScoreStream> {
public:
    void Init(IObservable<int>& clicks) {
        // The this-> is required because SetObservable belongs to a base that depends on a
        // template parameter. The lambda also captures this, so the stream must stay alive and in
        // place while its chain can run.
        this->SetObservable(clicks | Select([this](int v) {
                                ++sideEffects;
                                return v * 2;
                            }));
    }
    // Goes up once per value per running chain, which is how the tests tell a shared chain from
    // one run for each subscriber.
    int sideEffects = 0;
};

struct IHintPressedStream : IObservable<Unit> {};
class HintPressedStream final : public SubjectStream<Unit, IHintPressedStream> {
public:
    // Pushing is left to the owner, who holds the concrete class; the interface offers subscribing
    // only.
    void Press() { OnNext(Unit{}); }
};

// Deliberately never calls SetObservable, to show what a subscriber gets from a stream without a
// source.
class UnsetStream final : public SimpleStream<int, IScoreStream> {};

}  // namespace game

namespace {
using Ints = std::vector<int>;
using SimpleScore = game::ScoreStream<SimpleStream>;
using SharedScore = game::ScoreStream<SharedStream>;
using RepeatableScore = game::ScoreStream<RepeatableStream>;
}  // namespace

// Nothing is shared: two subscribers make two source subscriptions, so a single click runs the
// doubling twice and each of them gets its own 2.
TEST(SimpleStream, RunsItsSourceChainOncePerSubscriber) {
    SubscriptionProbe<int> clicks;
    SimpleScore stream;
    stream.Init(clicks);
    game::IScoreStream& score = stream;
    Recorder<int> first;
    Recorder<int> second;
    score.Subscribe(first.AsObserver());
    score.Subscribe(second.AsObserver());
    clicks.OnNext(1);
    EXPECT_EQ(stream.sideEffects, 2);
    EXPECT_EQ(clicks.Subscriptions(), 2);
    EXPECT_EQ(first.Values(), (Ints{2}));
    EXPECT_EQ(second.Values(), (Ints{2}));
}

// Two clicks run the doubling twice in total, although the second one reaches two subscribers. The
// late one gets 4 but not the earlier 2, because nothing is kept for it.
TEST(SharedStream, RunsItsSourceChainOnceForAllSubscribersWithoutReplay) {
    SubscriptionProbe<int> clicks;
    SharedScore stream;
    stream.Init(clicks);
    game::IScoreStream& score = stream;
    Recorder<int> first;
    Recorder<int> late;
    score.Subscribe(first.AsObserver());
    clicks.OnNext(1);
    score.Subscribe(late.AsObserver());
    clicks.OnNext(2);
    EXPECT_EQ(stream.sideEffects, 2);
    EXPECT_EQ(clicks.Subscriptions(), 1);
    EXPECT_EQ(first.Values(), (Ints{2, 4}));
    EXPECT_EQ(late.Values(), (Ints{4}));
}

TEST(SharedStream, SubscribesItsSourceFromScratchWhenANewSubscriberComesAfterAllLeft) {
    SubscriptionProbe<int> clicks;
    SharedScore stream;
    stream.Init(clicks);
    game::IScoreStream& score = stream;
    Recorder<int> first;
    Recorder<int> later;
    auto a = score.Subscribe(first.AsObserver());
    // A second subscriber, so that the source has to be held until the last one leaves and not
    // just the first.
    auto b = score.Subscribe(IgnoreValues<int>());
    ExpectReleasesAll(
        [&] {
            a.Dispose();
            b.Dispose();
        },
        clicks);
    score.Subscribe(later.AsObserver());
    clicks.OnNext(3);
    // Subscriptions counts all subscriptions ever made, so 2 means one before everybody left and
    // one fresh one after.
    EXPECT_EQ(clicks.Subscriptions(), 2);
    EXPECT_EQ(later.Values(), (Ints{6}));
    EXPECT_TRUE(first.Values().empty());
}

// Init only stores the chain. Click 1 comes while nobody is connected and is lost, so the first
// subscriber has nothing to be replayed and starts with click 2, doubled to 4.
TEST(RepeatableStream, SubscribesNothingUntilItsFirstSubscriberAndCachesNothingBefore) {
    SubscriptionProbe<int> clicks;
    CompositeDisposable context;
    RepeatableScore stream;
    stream.SetDisposable(context);
    stream.Init(clicks);
    clicks.OnNext(1);
    EXPECT_EQ(clicks.Subscriptions(), 0);
    Recorder<int> first;
    static_cast<game::IScoreStream&>(stream).Subscribe(first.AsObserver());
    EXPECT_TRUE(first.Values().empty());
    clicks.OnNext(2);
    EXPECT_EQ(first.Values(), (Ints{4}));
}

TEST(RepeatableStream, GivesALateSubscriberTheLatestValueAtOnceThenTheLaterOnes) {
    SubscriptionProbe<int> clicks;
    CompositeDisposable context;
    RepeatableScore stream;
    stream.SetDisposable(context);
    stream.Init(clicks);
    game::IScoreStream& score = stream;
    // Connects the stream to its source; without a first subscriber the three clicks below would
    // go unheard.
    score.Subscribe(IgnoreValues<int>());
    for (int v : {1, 2, 3}) clicks.OnNext(v);
    Recorder<int> late;
    score.Subscribe(late.AsObserver());
    // Clicks 1, 2 and 3 became 2, 4 and 6, and only the latest is kept for a late subscriber.
    EXPECT_EQ(late.Values(), (Ints{6}));
    clicks.OnNext(4);
    EXPECT_EQ(late.Values(), (Ints{6, 8}));
    // Four clicks, four runs: neither the second subscriber nor the replay runs the chain again.
    EXPECT_EQ(stream.sideEffects, 4);
}

// Unlike SharedStream, the connection does not depend on the number of subscribers. Whoever owns
// the injected composite decides when the source is released.
TEST(RepeatableStream, StaysConnectedWhenItsSubscribersLeaveUntilTheInjectedCompositeIsDisposed) {
    SubscriptionProbe<int> clicks;
    CompositeDisposable context;
    RepeatableScore stream;
    stream.SetDisposable(context);
    stream.Init(clicks);
    game::IScoreStream& score = stream;
    // The only subscriber leaves at once, yet the source subscription stays.
    score.Subscribe(IgnoreValues<int>()).Dispose();
    EXPECT_EQ(clicks.Live(), 1);
    ExpectReleasesAll([&] { context.Dispose(); }, clicks);
}

TEST(RepeatableStream, DisconnectsWhenDestroyed) {
    SubscriptionProbe<int> clicks;
    {
        // No composite is injected here, so leaving the block must be enough to disconnect. The
        // probe is declared outside in order to be checked afterwards.
        RepeatableScore stream;
        stream.Init(clicks);
        static_cast<game::IScoreStream&>(stream).Subscribe(IgnoreValues<int>());
        EXPECT_EQ(clicks.Live(), 1);
    }
    EXPECT_EQ(clicks.Live(), 0);
}

// A forgotten source does not throw. The subscriber gets no value and no end, so the log entry
// with the concrete class name is the only hint to the mistake.
TEST(StreamBases, LogAnErrorAndGiveNothingWhenSubscribedBeforeTheirSource) {
    LogCapture log;
    game::UnsetStream stream;
    Recorder<int> seen;
    static_cast<game::IScoreStream&>(stream).Subscribe(seen.AsObserver());
    EXPECT_TRUE(seen.Open());
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error,
                             "game::UnsetStream was subscribed before SetObservable"));
}

// Nothing is replayed: early gets both presses and late only the second one. The press after
// OnCompleted reaches neither of them.
TEST(SubjectStream, PushesWhatItsOwnerEmitsToTheSubscribersOfTheMomentUntilItEnds) {
    game::HintPressedStream stream;
    game::IHintPressedStream& pressed = stream;
    Recorder<Unit> early;
    Recorder<Unit> late;
    pressed.Subscribe(early.AsObserver());
    stream.Press();
    pressed.Subscribe(late.AsObserver());
    stream.Press();
    stream.OnCompleted();
    stream.Press();
    EXPECT_EQ(early.Values().size(), 2u);
    EXPECT_EQ(late.Values().size(), 1u);
    EXPECT_TRUE(late.Completed());
}

// The expectations compare with IsDevelopmentBuild, so the test holds in both kinds of build: the
// trace lines must be there in a development build and must be missing in any other.
TEST(StreamBases, TraceTheirSourceWithTheConcreteTypeNameInDevelopmentBuilds) {
    LogCapture log;
    SubscriptionProbe<int> clicks;
    SharedScore shared;
    shared.Init(clicks);
    game::HintPressedStream pressed;
    static_cast<game::IScoreStream&>(shared).Subscribe(IgnoreValues<int>());
    static_cast<game::IHintPressedStream&>(pressed).Subscribe(IgnoreValues<Unit>());
    clicks.OnNext(5);
    pressed.Press();
    // The value traced is 10, not the clicked 5, so the trace sits behind the doubling. For a
    // template the name includes its arguments.
    EXPECT_EQ(log.Contains("[game::ScoreStream<Velmo::Common::Rx::SharedStream>] OnNext(10)"),
              IsDevelopmentBuild());
    // The inner pair of brackets is how a Unit is written out.
    EXPECT_EQ(log.Contains("[game::HintPressedStream] OnNext(())"), IsDevelopmentBuild());
}
