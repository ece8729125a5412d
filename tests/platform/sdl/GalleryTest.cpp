/*
 * Runs the gallery scene on a headless runtime and checks what a player would notice: the status
 * text, sounds, volume, particles and whether the loop still wants frames. GalleryWorld starts the
 * scene and steps one frame; tests then queue input, step the loop so it is handled, and read the
 * results from objects found by path. The last test records such a session and replays it in a
 * fresh world.
 */
#include "app/runtime/GameRuntime.h"
#include "app/scenes/gallery/GalleryController.h"
#include "app/scenes/gallery/GalleryScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/ParticleEmitter.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace Velmo::Engine;
using Velmo::Headless::HeadlessRunner;

namespace {

// The gallery as the headless game runs it, one frame in.
struct GalleryWorld {
    // Must stay above the runner: members are built in this order, and the runner sizes the screen
    // that belongs to the runtime.
    GameRuntime runtime{std::filesystem::temp_directory_path()};
    HeadlessRunner runner;

    GalleryWorld() {
        // The global volume outlives a world, and the slider test leaves it at 0, so it is reset
        // both here and in the destructor.
        AudioSystem::SetGlobalVolume(1);
        runtime.StartGallery();
        runtime.Loop().Step();
    }
    ~GalleryWorld() { AudioSystem::SetGlobalVolume(1); }

    GameObject& Find(std::string_view path) {
        GameObject* object = runtime.Scenes().Active().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Goes through the object's own transform, so taps land on it wherever the layout has placed
    // it.
    Vector2 CentreOf(std::string_view path) {
        const auto* rect = Find(path).GetComponent<RectTransform>();
        return rect->LocalToScreen().Apply(rect->LocalRect().Center());
    }
    GalleryController& Controller() { return *Find("GalleryCanvas").GetComponent<GalleryController>(); }
    std::string Status() { return Find(GalleryScene::StatusPath).GetComponent<Label>()->Text(); }

    // Events only wait in the queue until a step handles them; all the events of one call share a
    // single step.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) runtime.Input().Enqueue(event);
        runtime.Loop().Step();
    }
    void Tap(Vector2 at) { Send({InputEvent::PointerDown(0, at), InputEvent::PointerUp(0, at)}); }
};

}  // namespace

TEST(Gallery, TappingPlayCountsTapsWithABurstAndASound) {
    GalleryWorld world;
    world.Tap(world.CentreOf(GalleryScene::PlayButtonPath));
    EXPECT_EQ(world.Status(), "Played 1 time");
    world.Tap(world.CentreOf(GalleryScene::PlayButtonPath));
    EXPECT_EQ(world.Status(), "Played 2 times");
    EXPECT_EQ(world.Controller().Plays(), 2);
    const auto* burst =
        world.Find(std::string(GalleryScene::PlayButtonPath) + "/Burst").GetComponent<ParticleEmitter>();
    EXPECT_FALSE(burst->Particles().empty());
    const auto& played = world.runner.Audio().Played();
    ASSERT_FALSE(played.empty());
    // The title sound comes from the opening of the scene, before any tap, so it stays first in
    // the list.
    EXPECT_EQ(played.front().clip, "titleApparition");
    EXPECT_EQ(played.back().clip, "buttonPlay");
}

TEST(Gallery, TheLockedButtonIgnoresTaps) {
    GalleryWorld world;
    world.Tap(world.CentreOf(GalleryScene::LockedButtonPath));
    EXPECT_EQ(world.Status(), "Tap a button");
    // The one sound is the opening one, so the tap added none.
    EXPECT_EQ(world.runner.Audio().Played().size(), 1U);
}

TEST(Gallery, DraggingTheSliderSetsTheGlobalVolume) {
    GalleryWorld world;
    const Vector2 handle = world.CentreOf(std::string(GalleryScene::SliderPath) + "/Handle");
    world.Send({InputEvent::PointerDown(0, handle)});
    // Moves 1000 to the left, far beyond what the slider needs; the expected 0 shows that the
    // value stops at its lower end.
    world.Send({InputEvent::PointerMove(0, handle - Vector2{1000, 0})});
    world.Send({InputEvent::PointerUp(0, handle - Vector2{1000, 0})});
    EXPECT_FLOAT_EQ(AudioSystem::GlobalVolume(), 0);
    EXPECT_EQ(world.Find("GalleryCanvas/Panel/VolumeLabel").GetComponent<Label>()->Text(), "Volume 0%");
}

TEST(Gallery, TheBackKeyIsReported) {
    GalleryWorld world;
    world.Send({InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape)});
    EXPECT_EQ(world.Status(), "Back key pressed");
    EXPECT_EQ(world.runner.Audio().Played().back().clip, "buttonBack");
}

TEST(Gallery, SettlesSoTheWindowCanIdle) {
    GalleryWorld world;
    EXPECT_TRUE(world.runtime.Loop().WantsFrame()) << "the opening animations play";
    world.runtime.Loop().Advance(std::chrono::seconds(5));
    EXPECT_FALSE(world.runtime.Loop().WantsFrame());
    world.Tap(world.CentreOf(GalleryScene::PlayButtonPath));
    EXPECT_TRUE(world.runtime.Loop().WantsFrame()) << "the burst flies";
    world.runtime.Loop().Advance(std::chrono::seconds(2));
    EXPECT_FALSE(world.runtime.Loop().WantsFrame());
}

TEST(Gallery, ARecordedSessionReplaysToTheSameState) {
    InputRecorder recorder;
    std::int64_t frames = 0;
    {
        // The inner scope ends this world before the replay world is built, as both install
        // process-wide audio. The recorder is declared outside because its inputs are needed
        // afterwards.
        GalleryWorld world;
        world.runtime.Input().StartRecording(recorder);
        const Vector2 play = world.CentreOf(GalleryScene::PlayButtonPath);
        world.runtime.Loop().StepFrames(10);
        world.Tap(play);
        world.runtime.Loop().StepFrames(3);
        world.Tap(play);
        world.Send({InputEvent::KeyDown(Key::Escape)});
        frames = world.runtime.Loop().GetScheduler().FrameCount();
        ASSERT_EQ(world.Status(), "Back key pressed");
    }
    GalleryWorld replay;
    replay.runtime.Input().StartReplay(recorder.Inputs());
    // The replay world has already stepped once in its constructor, hence one less. The recording
    // took 1 + 10 + 1 + 3 + 1 + 1 = 17 steps, which leaves 16 to run here.
    replay.runtime.Loop().StepFrames(static_cast<int>(frames - 1));
    EXPECT_EQ(replay.Controller().Plays(), 2);
    EXPECT_EQ(replay.Status(), "Back key pressed");
}
