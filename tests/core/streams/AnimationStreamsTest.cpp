/*
 * Tests streams tied to animation clips and to the life of a scene object. A value given to an
 * AnimationDelayedStream starts its clip and comes out once the clip has ended; an
 * ObservableBehaviour subscribes by itself when its object starts. Both depend on frames, so each
 * test pushes a value, steps the loop and then looks at what was seen.
 */
#include "core/streams/AnimationDelayedStream.h"
#include "core/streams/ObservableBehaviour.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Common;
using namespace Velmo::Engine;

namespace {

struct IPlayedStream : Rx::IObservable<int> {};

// Hands the clip and the triggering stream to the base. The tests call Init before they subscribe.
class PlayedStream final : public Rx::AnimationDelayedStream<int, IPlayedStream> {
public:
    void Init(Rx::AnimationData animation, Rx::Observable<int> plays) { SetAnimation(animation, plays); }
};

struct AnimatedScene {
    // Must stay above scene, which is built with a reference to it.
    FrameLoop loop;
    Scene scene{"test", loop};
    // Not owned: it points at the component created on the scene's object.
    AnimationPlayer* player = nullptr;

    AnimatedScene() {
        auto& object = scene.CreateObject("animated");
        player = &object.AddComponent<AnimationPlayer>();
        player->AddClip({"show", 0.1f, WrapMode::Once, {}});
        player->AddClip({"hide", 0.3f, WrapMode::Once, {}});
    }
};

}  // namespace

TEST(AnimationData, SampleRestoresTheClipStateItChanged) {
    AnimatedScene s;
    Rx::AnimationData data{s.player, "hide"};
    auto* state = s.player->State("hide");
    // Uses values that differ from the sampled time, so that a state left at 0.2 would show up in
    // the checks.
    state->SetTime(0.05f);
    state->SetWeight(0.5f);
    data.Sample(0.2f);
    EXPECT_FLOAT_EQ(state->Time(), 0.05f);
    EXPECT_FLOAT_EQ(state->Weight(), 0.5f);
    EXPECT_FALSE(state->Enabled());
}

// Without a player, calls are harmless, and the missing animation shows as an empty optional that
// callers must test.
TEST(AnimationData, WithoutAPlayerPlayDoesNothingAndWhilePlayingIsAbsent) {
    Rx::AnimationData data;
    data.Play();
    data.Rewind();
    EXPECT_FALSE(data.WhilePlaying().has_value());
}

TEST(AnimationDelayedStream, AValueIsEmittedOnceItsAnimationHasFinished) {
    AnimatedScene s;
    Rx::Subject<int> plays;
    PlayedStream stream;
    stream.Init({s.player, "show"}, Rx::From(plays));
    std::vector<int> seen;
    auto subscription = stream.Subscribe([&](int v) { seen.push_back(v); });
    plays.OnNext(7);
    // The clip starts within the OnNext call, before any frame has run.
    EXPECT_TRUE(s.player->IsPlaying("show"));
    // The clip is still running after three frames and has ended by the ninth, so 7 appears only
    // in the second check.
    s.loop.StepFrames(3);
    EXPECT_TRUE(seen.empty());
    s.loop.StepFrames(6);
    EXPECT_EQ(seen, std::vector<int>{7});
    subscription.Dispose();
}

// The second play replaces the wait of the first, so 1 is dropped for good. Twenty frames leave
// ample time for a late 1 to show up.
TEST(AnimationDelayedStream, TwoPlaysInQuickSuccessionEmitOnlyTheSecond) {
    AnimatedScene s;
    Rx::Subject<int> plays;
    PlayedStream stream;
    stream.Init({s.player, "show"}, Rx::From(plays));
    std::vector<int> seen;
    auto subscription = stream.Subscribe([&](int v) { seen.push_back(v); });
    plays.OnNext(1);
    s.loop.Step();
    plays.OnNext(2);
    s.loop.StepFrames(20);
    EXPECT_EQ(seen, std::vector<int>{2});
    subscription.Dispose();
}

// The value is still not passed on synchronously: with nothing to wait for, it takes one frame.
TEST(AnimationDelayedStream, WithoutAPlayerAValueComesOneFrameLater) {
    FrameLoop loop;
    Rx::Subject<int> plays;
    PlayedStream stream;
    stream.Init({}, Rx::From(plays));
    std::vector<int> seen;
    auto subscription = stream.Subscribe([&](int v) { seen.push_back(v); });
    plays.OnNext(5);
    EXPECT_TRUE(seen.empty());
    loop.Step();
    EXPECT_EQ(seen, std::vector<int>{5});
    subscription.Dispose();
}

namespace {

class CountingBehaviour final : public Rx::ObservableBehaviour<int> {
public:
    void Init(Rx::Observable<int> source, std::vector<int>& seen) {
        // The behaviour subscribes on its own, so the test watches it through a side effect. It
        // holds seen by reference, so the vector must outlive the subscription.
        SetObservable(source | Rx::DoOnNext([&seen](int v) { seen.push_back(v); }));
    }
};

}  // namespace

// Value 1 comes before the first frame has started the component and is missed, 2 arrives while it
// runs, and 3 comes after the destroyed object has had a frame to go away.
TEST(ObservableBehaviour, SubscribesWhenItStartsAndStopsWhenDestroyed) {
    FrameLoop loop;
    Scene scene("test", loop);
    Rx::Subject<int> source;
    std::vector<int> seen;
    auto& object = scene.CreateObject("label");
    object.AddComponent<CountingBehaviour>().Init(Rx::From(source), seen);
    source.OnNext(1);
    loop.Step();
    source.OnNext(2);
    object.Destroy();
    loop.Step();
    source.OnNext(3);
    EXPECT_EQ(seen, std::vector<int>{2});
}
