/*
 * Drives tweens and sequences by stepping the frame loop by hand and checks the values they write,
 * the callbacks they run and when they end. A tween reads its start value through a getter and
 * writes through a setter. The runner advances it on engine time, and by default drops it on
 * completion. A sequence places tweens, gaps and callbacks on one timeline and is fixed once it
 * has started. The last tests use the ready-made tweens for rectangles, images and groups in a
 * full UI world.
 */
#include "UiWorld.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Engine::Testing::UiWorld;

namespace {

// A loop, a runner on that loop and one float to animate. The runner must exist before a tween is
// made, since tweens join it without being handed it.
struct TweenWorld {
    FrameLoop loop;
    TweenRunner runner{loop};
    float value = 0;

    // Both lambdas hold a pointer to this world, so it must stay in place while the tween lives.
    std::shared_ptr<Tweener<float>> ValueTo(float end, float seconds) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 seconds);
    }
};

}  // namespace

TEST(Tween, PlaysOnEngineTimeThroughItsEasing) {
    for (const Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::OutQuad, Ease::OutBack}) {
        SCOPED_TRACE(ToString(ease));
        TweenWorld world;
        const auto tween = world.ValueTo(100, 1);
        tween->SetEase(ease);
        world.loop.StepFrames(2, 250ms);
        // Two steps of 250 ms are half of the one second duration.
        EXPECT_NEAR(world.value, 100 * Evaluate(ease, 0.5F), 1e-3F);
        EXPECT_TRUE(world.runner.IsBusy());
        world.loop.StepFrames(2, 250ms);
        // Compared exactly: the last step has to land on the end value, even for an easing that
        // overshoots on its way.
        EXPECT_EQ(world.value, 100);
        EXPECT_FALSE(tween->IsActive()) << "auto-killed on completion";
        EXPECT_FALSE(world.runner.IsBusy());
        EXPECT_EQ(world.runner.ActiveCount(), 0U);
    }
}

TEST(Tween, NewTweensUseTheDefaultEasing) {
    TweenWorld world;
    world.ValueTo(100, 1);
    world.loop.Step(500ms);
    // Out-quad is 1 - (1 - t)^2, so t = 0.5 gives 0.75 of the way to 100.
    EXPECT_NEAR(world.value, 75, 1e-3F) << "out-quad at half time";
}

TEST(Tween, MadeDuringAFrameStartsInTheNext) {
    TweenWorld world;
    std::shared_ptr<Tweener<float>> tween;
    // The callback makes the tween inside the first step. That step's 500 ms must not count
    // towards it, so the value stays 0 until the second step.
    world.loop.GetScheduler().NextFrame([&] { tween = world.ValueTo(100, 1); });
    world.loop.Step(500ms);
    EXPECT_EQ(world.value, 0);
    EXPECT_FALSE(tween->HasStarted());
    world.loop.Step(500ms);
    EXPECT_GT(world.value, 0);
}

TEST(Tween, LoopsRestartFromTheStartValueThenComplete) {
    TweenWorld world;
    int completions = 0;
    const auto tween = world.ValueTo(1, 1);
    tween->SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
    world.loop.Advance(2500ms, 100ms);
    // After 2.5 s two loops are done and the third is half way. Reading 0.5 shows that it began
    // again from 0 and not from the reached 1.
    EXPECT_NEAR(world.value, 0.5F, 1e-4F);
    EXPECT_EQ(tween->CompletedLoops(), 2);
    world.loop.Advance(500ms, 100ms);
    EXPECT_EQ(world.value, 1);
    EXPECT_EQ(completions, 1);
    // More time after the end must not run the callback a second time.
    world.loop.Advance(1s);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, WithoutAutoKillItStaysAtItsEndAndAlive) {
    TweenWorld world;
    const auto tween = world.ValueTo(1, 0.5F);
    tween->SetAutoKill(false);
    world.loop.Advance(1s);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    // A completed tween that is kept still counts as active, but it no longer keeps the runner
    // busy.
    EXPECT_FALSE(world.runner.IsBusy());
    EXPECT_EQ(world.runner.ActiveCount(), 1U);
}

TEST(Tween, PausedTweensHoldStillAndLeaveTheLoopIdle) {
    TweenWorld world;
    const auto tween = world.ValueTo(1, 1);
    tween->SetEase(Ease::Linear);
    world.loop.Step(200ms);
    tween->Pause();
    world.loop.Step(200ms);
    // The 200 ms spent paused are not caught up later: the value holds at 0.2 and reaches 0.4
    // after the next step of playing.
    EXPECT_NEAR(world.value, 0.2F, 1e-5F);
    EXPECT_FALSE(world.loop.WantsFrame());
    tween->Play();
    world.loop.Step(200ms);
    EXPECT_NEAR(world.value, 0.4F, 1e-5F);
    EXPECT_TRUE(world.loop.WantsFrame());
}

TEST(Tween, KillWithCompletionJumpsToTheEndAndRunsOnComplete) {
    TweenWorld world;
    int completions = 0;
    const auto tween = world.ValueTo(10, 1);
    tween->SetLoops(Tween::Endless).OnComplete([&] { ++completions; });
    world.loop.Step(300ms);
    // An endless tween has no last loop to reach, so completing it means the end value of a loop,
    // with the callback run once.
    tween->Kill(true);
    EXPECT_EQ(world.value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    world.loop.Step(300ms);
    EXPECT_EQ(world.value, 10);
}

TEST(Tween, KillWithoutCompletionLeavesTheValueAndSkipsOnComplete) {
    TweenWorld world;
    bool completed = false;
    const auto tween = world.ValueTo(10, 1);
    tween->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    world.loop.Step(300ms);
    tween->Kill();
    world.loop.Step(300ms);
    // Linear, 300 ms of one second towards 10 gives 3, and the step after the kill adds nothing.
    EXPECT_NEAR(world.value, 3, 1e-5F);
    EXPECT_FALSE(completed);
}

TEST(Tween, RunnerKillsTheTweensOfATarget) {
    TweenWorld world;
    int other = 0;
    const auto first = world.ValueTo(1, 1);
    first->SetTarget(&world.value);
    const auto second = world.ValueTo(1, 1);
    second->SetTarget(&world.value);
    const auto unrelated = Tweens::To<float>([&] { return 0.0F; }, [&](const float&) { ++other; }, 1, 1);
    // Returns how many tweens it killed. Both tweens of the target jump to their end value of 1,
    // while the one without that target goes on.
    EXPECT_EQ(world.runner.Kill(&world.value, true), 2);
    EXPECT_EQ(world.value, 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(unrelated->IsActive());
}

TEST(Sequence, PlacesElementsByAppendInsertJoinAndIntervals) {
    TweenWorld world;
    float a = 0;
    float b = 0;
    const auto sequence = Tweens::NewSequence();
    // The tween refers to the caller's variable, so a and b must outlive the sequence.
    const auto tweenOf = [](float& target, float end, float seconds) {
        auto tween = Tweens::To<float>([&target] { return target; },
                                       [&target](const float& v) { target = v; }, end, seconds);
        tween->SetEase(Ease::Linear);
        return tween;
    };
    sequence->Append(tweenOf(a, 1, 1));            // a: 0 .. 1 s
    sequence->AppendInterval(0.5F);                // gap to 1.5 s
    // The start value is read when the tween's turn comes, not when it is made, which is why this
    // one runs from 1 and not from 0.
    sequence->Append(tweenOf(a, 3, 1));            // a: 1.5 .. 2.5 s, from 1
    // Join starts together with the element appended last, here at 1.5 s. Being longer, it sets
    // the total of 3.5 s, while the insert below lies inside the timeline and leaves the total
    // alone.
    sequence->Join(tweenOf(b, 1, 2));              // b: 1.5 .. 3.5 s
    sequence->Insert(0.5F, tweenOf(b, -1, 0.5F));  // b: 0.5 .. 1 s
    EXPECT_FLOAT_EQ(sequence->Duration(), 3.5F);
    struct Sample {
        std::chrono::milliseconds at;
        float a;
        float b;
    };
    // For b at 2 s, the joined tween runs from -1 to 1 over 2 s and is a quarter through, so b is
    // -0.5.
    const Sample samples[] = {{250ms, 0.25F, 0},  {750ms, 0.75F, -0.5F}, {1250ms, 1, -1},
                              {2000ms, 2, -0.5F}, {3000ms, 3, 0.5F},     {3500ms, 3, 1}};
    std::chrono::milliseconds now{0};
    for (const Sample& sample : samples) {
        // Sample times count from the start, so only the difference to the previous one is played.
        world.loop.Advance(sample.at - now, 50ms);
        now = sample.at;
        SCOPED_TRACE(now.count());
        EXPECT_NEAR(a, sample.a, 1e-4F);
        EXPECT_NEAR(b, sample.b, 1e-4F);
    }
    EXPECT_FALSE(sequence->IsActive());
}

TEST(Sequence, CallbacksRunAtTheirTimesAndAgainEachLoop) {
    TweenWorld world;
    std::vector<std::string> log;
    const auto sequence = Tweens::NewSequence();
    sequence->InsertCallback(0, [&] { log.push_back("show"); });
    // Runs from 0.5 to 1 s, which puts the last callback exactly at the end of a loop.
    sequence->Insert(0.5F, world.ValueTo(1, 0.5F));
    sequence->InsertCallback(1, [&] { log.push_back("hide"); });
    sequence->SetLoops(2);
    sequence->OnComplete([&] { log.push_back("done"); });
    world.loop.Step(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"show"}));
    world.loop.Advance(900ms, 100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "hide"}));
    world.loop.Advance(1s, 100ms);
    // The completion callback runs once, after the last callback of the second loop.
    EXPECT_EQ(log, (std::vector<std::string>{"show", "hide", "show", "hide", "done"}));
}

TEST(Sequence, CompletingSkipsTheCallbacksInsideButRunsOnComplete) {
    TweenWorld world;
    std::vector<std::string> log;
    const auto sequence = Tweens::NewSequence();
    sequence->Append(world.ValueTo(5, 1));
    sequence->AppendCallback([&] { log.push_back("inner"); });
    sequence->OnComplete([&] { log.push_back("complete"); });
    world.loop.Step(100ms);
    // Completing early still takes the tween to 5, but the callback placed after it is passed
    // over.
    sequence->Kill(true);
    EXPECT_EQ(world.value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST(Sequence, KillAskedFromItsOwnCallbackStopsAfterTheStep) {
    TweenWorld world;
    float after = 0;
    std::shared_ptr<Sequence> sequence = Tweens::NewSequence();
    // The callback refers to the pointer variable and holds no copy, so the sequence does not keep
    // itself alive. The kill is asked for while the sequence is being stepped and takes effect
    // once that step is done.
    sequence->AppendCallback([&] { sequence->Kill(true); });
    sequence->Append(Tweens::To<float>([&] { return after; }, [&](const float& v) { after = v; }, 7, 1));
    bool completed = false;
    sequence->OnComplete([&] { completed = true; });
    world.loop.Step(100ms);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_TRUE(completed);
    EXPECT_EQ(after, 7) << "killed with completion: later elements jump to their end";
}

TEST(Sequence, IsLockedOnceStartedAndItsTweensPlayOnlyWithIt) {
    TweenWorld world;
    LogCapture log;
    const auto inner = world.ValueTo(1, 1);
    const auto sequence = Tweens::NewSequence();
    sequence->Append(inner);
    inner->Pause();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "plays with its sequence"));
    // This step starts the sequence, and from here on it refuses new elements.
    world.loop.Step(100ms);
    // The tween is refused by the sequence but was already made, so it stays with the runner and
    // plays by itself.
    sequence->Append(world.ValueTo(2, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot change once it has started"));
    EXPECT_EQ(sequence->ElementCount(), 1U);
    EXPECT_GT(world.value, 0) << "the paused inner tween still moved with its sequence";
    EXPECT_EQ(world.runner.ActiveCount(), 2U) << "the sequence, and the refused tween on its own";
}

// The tutorial hand on a path of two cells: press, move, release, return, rest; one loop lasts
// 0.1 + 0.3 + 1 + 0.2 + 0.3 + 0.1 + 0.1 + 0.5 = 2.6 s and it loops until killed.
TEST(Sequence, HandLoopOfTheTutorialOnTwoCells) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    auto& hand = *UiWorld::AddImage(canvas, "hand", {0, 0}, {100, 100}).GetComponent<RectTransform>();
    const Vector2 first{-75, 0};
    const Vector2 second{75, 0};
    hand.anchoredPosition = first;
    hand.localScale = {0, 0, 0};
    const auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::ScaleTo(hand, 1, 0.1F));
    // Taken before the tilt is appended, so it is 0.1 s. The shrink inserted there runs alongside
    // the tilt, from 0.1 to 0.4 s.
    const float pressAt = sequence->Duration();
    sequence->Append(Tweens::LocalRotateTo(hand, {20, 0, 0}, 0.3F));
    sequence->Insert(pressAt, Tweens::ScaleTo(hand, 0.9F, 0.3F));
    sequence->Append(Tweens::AnchorPosTo(hand, second, 1)->SetEase(Ease::OutSine));
    sequence->AppendInterval(0.2F);
    sequence->Append(Tweens::LocalRotateTo(hand, {0, 0, 0}, 0.3F));
    sequence->Append(Tweens::ScaleTo(hand, 0, 0.1F));
    sequence->Append(Tweens::AnchorPosTo(hand, first, 0.1F)->SetEase(Ease::Linear));
    sequence->AppendInterval(0.5F);
    sequence->SetLoops(INT_MAX);
    EXPECT_NEAR(sequence->Duration(), 2.6F, 1e-5F);

    world.loop.Advance(400ms, 20ms);  // pressed: tilted and shrunk
    EXPECT_NEAR(hand.localEulerAngles.x, 20, 1e-3F);
    EXPECT_NEAR(hand.localScale.x, 0.9F, 1e-4F);
    // At 0.9 s, half way through the move from 0.4 to 1.4 s, out-sine gives sin(45 degrees), about
    // 0.707, so x is near 31.
    world.loop.Advance(500ms, 20ms);  // half way along the out-sine move
    EXPECT_NEAR(hand.anchoredPosition.x, -75 + 150 * std::sin(0.25F * 3.14159265F), 0.5F);
    // 900 + 1760 = 2660 ms, which is one loop of 2.6 s and 60 ms of the next, where the hand is
    // still growing.
    world.loop.Advance(1760ms, 20ms);  // 60 ms into the second loop: back to the start pose
    EXPECT_EQ(sequence->CompletedLoops(), 1);
    EXPECT_NEAR(hand.anchoredPosition.x, first.x, 1e-3F);
    EXPECT_NEAR(hand.localEulerAngles.x, 0, 1e-3F);
    EXPECT_LT(hand.localScale.x, 1);
    EXPECT_TRUE(sequence->IsPlaying());

    world.loop.Advance(400ms, 20ms);
    // The second loop is in the middle of its move here. Completing jumps to the end of the loop:
    // hidden, upright and back at the first cell.
    sequence->Kill(true);
    EXPECT_EQ(hand.localScale, (Vector3{0, 0, 0}));
    EXPECT_EQ(hand.anchoredPosition, first);
    EXPECT_FLOAT_EQ(hand.localEulerAngles.x, 0);
    EXPECT_FALSE(world.tweens.IsBusy());
}

TEST(Tweens, FadeShortcutsWriteAlphaOnly) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    auto& group = canvas.AddComponent<CanvasGroup>();
    auto& image = *UiWorld::AddImage(canvas, "image", {0, 0}, {10, 10}).GetComponent<Image>();
    image.color = {0.2F, 0.4F, 0.6F, 1};
    Tweens::FadeTo(group, 0, 1)->SetEase(Ease::Linear);
    Tweens::FadeTo(image, 0.5F, 1)->SetEase(Ease::Linear);
    world.loop.Advance(500ms, 100ms);
    EXPECT_NEAR(group.alpha, 0.5F, 1e-5F);
    EXPECT_NEAR(image.color.a, 0.75F, 1e-5F);
    EXPECT_EQ(image.color.WithAlpha(1), (Color{0.2F, 0.4F, 0.6F, 1}));
    // The drawn alpha is the image's own 0.75 times the group's 0.5.
    EXPECT_NEAR(image.DrawnColor().a, 0.375F, 1e-5F);
}

TEST(Tweens, RotationTakesTheShortWayRound) {
    UiWorld world;
    auto& rect = world.AddCanvas("canvas").CreateChild("arrow").AddComponent<RectTransform>();
    rect.localEulerAngles = {0, 0, 350};
    Tweens::LocalRotateTo(rect, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    world.loop.Advance(500ms, 100ms);
    // From 350 to 10 the short way is 20 degrees forward, so half way is 360.
    EXPECT_NEAR(rect.localEulerAngles.z, 360, 1e-3F);
    world.loop.Advance(500ms, 100ms);
    // The angle is left at 370 and not wrapped to 10, so code that compares angles has to allow
    // for full turns.
    EXPECT_NEAR(rect.localEulerAngles.z, 370, 1e-3F);
}

TEST(Tweens, StopWritingOnceTheirComponentIsDestroyed) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    GameObject& hand = UiWorld::AddImage(canvas, "hand", {0, 0}, {10, 10});
    const auto sequence = Tweens::NewSequence();
    // The tween works on a component of the hand, which is destroyed below while the tween is only
    // 100 ms into its second.
    sequence->Append(Tweens::AnchorPosTo(*hand.GetComponent<RectTransform>(), {100, 0}, 1));
    world.loop.Step(100ms);
    hand.Destroy();
    world.loop.Advance(1s, 100ms);  // the object is freed at the end of the first of these frames
    EXPECT_EQ(canvas.ChildCount(), 0U);
    // The tween keeps its place on the timeline without a component to write to, so the sequence
    // still ends on time and is released.
    EXPECT_FALSE(sequence->IsActive()) << "the sequence ran to its end";
}
