/*
 * Runs an AnimationPlayer inside a real scene and frame loop and checks what it poses and what its
 * clip states report. A test builds an AnimationStage, whose clips append their name and time to
 * one shared list whenever they are posed. It then steps the loop in fixed frames and compares
 * that list, the clip states or IsPlaying with the values worked out from the frame length. Poses
 * come from stepped frames or from a direct call of Sample.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;

namespace {

struct Pose {
    std::string clip;
    float time;
    bool operator==(const Pose&) const = default;
};

void PrintTo(const Pose& pose, std::ostream* out) {
    *out << pose.clip << "@" << pose.time;
}

using Poses = std::vector<Pose>;

// Frames of 40 ms, so clip ends never fall on a frame boundary.
constexpr Duration Frame = 40ms;

// The member order matters: the scene needs the loop, and the poses must outlive the scene, whose
// player holds callbacks that write to them. Those callbacks also keep a pointer to the stage, so
// it has to stay where it was built.
struct AnimationStage {
    FrameLoop loop;
    Poses poses;
    Scene scene{"test", loop};
    AnimationPlayer& player = scene.CreateObject("splash").AddComponent<AnimationPlayer>();

    AnimationStage() {
        // The first clip added becomes the default one, which Play() without a name relies on.
        AddClip("show", 0.1f);
        AddClip("hide", 0.2f);
    }
    void AddClip(const std::string& name, float length, WrapMode wrap = WrapMode::Once) {
        // The name is captured by value, since the parameter is only a reference and the callback
        // runs long after AddClip returns.
        player.AddClip({name, length, wrap, [this, name](GameObject&, float time) {
                            poses.push_back({name, time});
                        }});
    }
    void Step(int frames = 1) { loop.StepFrames(frames, Frame); }
};

TEST(AnimationPlayer, PlaysTheDefaultClipOverFramesAndStopsAtItsEndOnTheLastPose) {
    AnimationStage s;
    EXPECT_EQ(s.player.DefaultClipName(), "show");
    ASSERT_TRUE(s.player.Play());
    EXPECT_TRUE(s.player.IsPlaying());
    EXPECT_TRUE(s.scene.NeedsFrame());
    // Two frames make 0.08 s, still short of the 0.1 s end.
    s.Step(2);
    EXPECT_TRUE(s.player.IsPlaying("show"));
    EXPECT_NEAR(s.player.State("show")->Time(), 0.08f, 1e-5f);
    // The third frame would reach 0.12 s. The clip is posed at its end, 0.1, while its state goes
    // back to 0, so the last pose and the state time differ.
    s.Step();
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(s.player.State("show")->Time(), 0.0f);
    ASSERT_EQ(s.poses.size(), 3u);
    EXPECT_EQ(s.poses.back(), (Pose{"show", 0.1f}));
    s.Step();
    EXPECT_EQ(s.poses.size(), 3u);
    EXPECT_FALSE(s.scene.NeedsFrame());
}

TEST(AnimationPlayer, PlayingAClipStopsAndRewindsTheOthersButLetsItselfGoOn) {
    AnimationStage s;
    s.player.Play("hide");
    s.Step();
    // Playing a clip that is already running must not restart it: the time stays at the 0.04 s of
    // the one frame so far.
    s.player.Play("hide");
    EXPECT_NEAR(s.player.State("hide")->Time(), 0.04f, 1e-5f);
    // The switch takes effect within the call; no frame is stepped before the checks.
    s.player.Play("show");
    EXPECT_FALSE(s.player.IsPlaying("hide"));
    EXPECT_EQ(s.player.State("hide")->Time(), 0.0f);
    EXPECT_TRUE(s.player.IsPlaying("show"));
}

TEST(AnimationPlayer, UnknownClipIsNotPlayedAndIsReported) {
    AnimationStage s;
    // Has to exist before the failing calls, or their warnings would go unrecorded.
    LogCapture capture;
    EXPECT_FALSE(s.player.Play("missing"));
    EXPECT_FALSE(s.player.SetDefaultClip("missing"));
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(s.player.State("missing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Animation 'splash' has no clip named 'missing'"));
}

TEST(AnimationPlayer, RewindPutsEveryClipBackToItsStartAndStopAlsoEndsPlaying) {
    AnimationStage s;
    // "hide" is not playing, so its time of 0.15 shows that Rewind also reaches idle clips.
    s.player.State("hide")->SetTime(0.15f);
    s.player.Play("show");
    s.Step();
    s.player.Rewind();
    EXPECT_TRUE(s.player.IsPlaying("show"));
    EXPECT_EQ(s.player.State("show")->Time(), 0.0f);
    EXPECT_EQ(s.player.State("hide")->Time(), 0.0f);
    // Moves "show" off zero again; otherwise the rewind done by Stop could not be told from the
    // earlier one.
    s.Step();
    s.player.Stop();
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(s.player.State("show")->Time(), 0.0f);
}

// The expected outcome of one wrap mode. The state time and the last posed time are kept apart
// because they differ for Once.
struct WrapCase {
    WrapMode wrap;
    bool playingAfter;
    float timeAfter;
    float lastPose;
};

class AnimationWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(AnimationWrap, DecidesWhatHappensAtTheEndOfTheClip) {
    AnimationStage s;
    s.AddClip("pulse", 0.1f, GetParam().wrap);
    s.player.Play("pulse");
    s.Step(3);  // 0.12 s into a 0.1 s clip
    EXPECT_EQ(s.player.IsPlaying("pulse"), GetParam().playingAfter);
    EXPECT_NEAR(s.player.State("pulse")->Time(), GetParam().timeAfter, 1e-5f);
    EXPECT_NEAR(s.poses.back().time, GetParam().lastPose, 1e-5f);
}

// With 0.12 s played of 0.1 s, Once poses the end and rewinds to 0, Loop carries the excess 0.12 -
// 0.1 = 0.02 over, and ClampForever holds 0.1 and still counts as playing.
INSTANTIATE_TEST_SUITE_P(Modes, AnimationWrap,
                         testing::Values(WrapCase{WrapMode::Once, false, 0.0f, 0.1f},
                                         WrapCase{WrapMode::Loop, true, 0.02f, 0.02f},
                                         WrapCase{WrapMode::ClampForever, true, 0.1f, 0.1f}));

TEST(AnimationPlayer, SpeedAndWeightOfAClipStateApply) {
    AnimationStage s;
    s.player.Play("hide");
    s.player.State("hide")->SetSpeed(2);
    s.Step(2);
    // Two frames at speed 2 give 2 * 0.04 * 2 = 0.16 s, which is 0.8 of the 0.2 s clip.
    EXPECT_NEAR(s.player.State("hide")->NormalizedTime(), 0.8f, 1e-5f);
    s.player.State("hide")->SetWeight(0);
    const auto posed = s.poses.size();
    // Another 0.08 s takes the time to 0.24, past the end at 0.2.
    s.Step();
    EXPECT_EQ(s.poses.size(), posed);    // weight 0 poses nothing
    EXPECT_FALSE(s.player.IsPlaying());  // but time still runs out
}

TEST(AnimationPlayer, SampleTakesTheStateAsItIsAndChangesNothing) {
    AnimationStage s;
    s.player.Sample();
    EXPECT_TRUE(s.poses.empty());  // nothing enabled, nothing posed

    // Posing a clip that is not playing, then putting its state back as it was.
    AnimationState& hide = *s.player.State("hide");
    hide.SetTime(0.05f);
    const float time = hide.Time();
    const bool enabled = hide.Enabled();
    const float weight = hide.Weight();
    // Half of the 0.2 s clip, hence the single pose at 0.1 expected below.
    hide.SetNormalizedTime(0.5f);
    hide.SetEnabled(true);
    hide.SetWeight(1);
    s.player.Sample();
    hide.SetEnabled(enabled);
    hide.SetWeight(weight);
    hide.SetTime(time);

    EXPECT_EQ(s.poses, (Poses{{"hide", 0.1f}}));
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(hide.Time(), 0.05f);
    s.Step(3);
    EXPECT_EQ(s.poses.size(), 1u);  // sampling did not start it
}

TEST(AnimationPlayer, WaitingWhilePlayingEndsOneFrameAfterTheClipStops) {
    AnimationStage s;
    // The player comes in as a parameter and not as a capture, because a coroutine keeps its
    // parameters in its own frame but reads captures through the lambda object.
    auto whilePlaying = [](AnimationPlayer& player) -> Routine {
        co_await WaitFrame{};
        while (player.IsPlaying()) co_await WaitFrame{};
    };
    s.player.Play("show");
    RoutineHandle wait = s.scene.Routines().Start(whilePlaying(s.player));
    int frames = 0;
    // The limit of 10 turns a routine that never ends into a failed check instead of an endless
    // loop.
    while (wait.IsRunning() && frames < 10) {
        s.Step();
        ++frames;
    }
    // The clip runs out in the animation pass of frame 3; the routine sees it in frame 4.
    EXPECT_EQ(frames, 4);
}

TEST(AnimationPlayer, DoesNotAdvanceWhileItsObjectIsInactive) {
    AnimationStage s;
    s.player.Play("show");
    s.player.Owner().SetActive(false);
    // Five frames are 0.2 s, twice the clip's length, so any progress while inactive would show.
    s.Step(5);
    EXPECT_TRUE(s.player.IsPlaying());
    EXPECT_EQ(s.player.State("show")->Time(), 0.0f);
    s.player.Owner().SetActive(true);
    // The clip needs the same three frames as an uninterrupted one, so the pause cost it nothing.
    s.Step(3);
    EXPECT_FALSE(s.player.IsPlaying());
}

}  // namespace
