/*
 * Checks how the game scene is built in registered steps, one per loop frame, and made active once
 * the stream given to LoadAsync has fired. LoaderWorld steps its FrameLoop by hand, so the state
 * can be read between frames: the built list tells which steps ran, and the awake counter how many
 * objects have woken. Progress is recorded as fractions of the steps done, and reaching 1 means
 * built, not active. Other cases stop a load midway, load without the loop, or register no steps.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "features/startup/api/GameSceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using ::testing::ElementsAre;
using Velmo::Common::Rx::Testing::Recorder;

namespace {

// Notes whether its object has woken, which a loaded scene's objects do once it is active.
class WakeProbe final : public Component {
public:
    // The counter is shared with the world, so it can still be read after a dropped scene has
    // taken its probes with it.
    explicit WakeProbe(std::shared_ptr<int> awake) : _awake(std::move(awake)) {}

protected:
    void Awake() override { ++*_awake; }

private:
    std::shared_ptr<int> _awake;
};

// Order matters: the scene manager is constructed from the loop and the loader from the scene
// manager, so they are declared in that sequence and destroyed in reverse.
struct LoaderWorld {
    FrameLoop loop;
    SceneManager scenes{loop};
    GameSceneLoader loader{scenes};
    std::vector<std::string> built;
    std::shared_ptr<int> awake = std::make_shared<int>(0);

    void RegisterSteps(int count) {
        std::vector<GameSceneLoader::Step> steps;
        for (int i = 0; i < count; ++i) {
            // Captures the world by pointer, so it must stay where it is while the steps are
            // registered. The index is copied, giving Part0, Part1 and so on.
            steps.push_back([this, i](Scene& scene) {
                built.push_back("Part" + std::to_string(i));
                scene.CreateObject(built.back()).AddComponent<WakeProbe>(awake);
            });
        }
        loader.Register("Game", std::move(steps));
    }
};

}  // namespace

TEST(GameSceneLoader, BuildsAStepPerFrameThenMakesTheSceneActive) {
    LoaderWorld w;
    w.RegisterSteps(3);
    Recorder<float> progress;
    // Return fires immediately, so the hand-over waits for nothing but the build.
    auto subscription = w.loader.LoadAsync(Velmo::Common::Rx::Return(Velmo::Common::Rx::Unit{}))
                            .Subscribe(progress.AsObserver());
    // The 0 arrives on subscribing, before any frame has run and before any part is built.
    EXPECT_THAT(progress.Values(), ElementsAre(0.0F));
    EXPECT_TRUE(w.built.empty());

    w.loop.Step();
    EXPECT_THAT(w.built, ElementsAre("Part0"));
    w.loop.StepFrames(2);
    // Three frames ran three steps, adding 1/3, 2/3 and 1. The scene is complete by now, yet
    // nothing has woken and no scene is active.
    EXPECT_THAT(progress.Values(), ElementsAre(0.0F, 1.0F / 3, 2.0F / 3, 1.0F));
    EXPECT_EQ(*w.awake, 0);
    EXPECT_EQ(w.scenes.ActiveIndex(), -1);

    // Activation takes a fourth frame of its own, and that is when all three probes wake.
    w.loop.Step();
    EXPECT_EQ(w.scenes.ActiveIndex(), GameSceneLoader::GameSceneIndex);
    EXPECT_EQ(w.scenes.Active().RootCount(), 3u);
    EXPECT_NE(w.scenes.Active().Find("Part2"), nullptr);
    EXPECT_EQ(*w.awake, 3);
    EXPECT_TRUE(progress.Completed());
}

TEST(GameSceneLoader, StoppingTheLoadBeforeTheLastStepDropsWhatWasBuilt) {
    LoaderWorld w;
    w.RegisterSteps(3);
    auto subscription = w.loader.LoadAsync(Velmo::Common::Rx::Return(Velmo::Common::Rx::Unit{}))
                            .Subscribe(Recorder<float>().AsObserver());
    w.loop.StepFrames(2);
    // Two of the three steps have run. The five frames that follow would be enough to finish and
    // activate, so an unchanged list shows that the load really ended.
    subscription.Dispose();
    w.loop.StepFrames(5);
    EXPECT_THAT(w.built, ElementsAre("Part0", "Part1"));
    EXPECT_EQ(w.scenes.ActiveIndex(), -1);
    EXPECT_EQ(*w.awake, 0);
}

// The same registered steps serve a direct load, which runs them all within the call; no loop step
// is needed, and the objects are awake on return.
TEST(GameSceneLoader, ALoadThroughTheSceneManagerRunsEveryStepAtOnce) {
    LoaderWorld w;
    w.RegisterSteps(3);
    ASSERT_NE(w.scenes.Load(GameSceneLoader::GameSceneIndex), nullptr);
    EXPECT_THAT(w.built, ElementsAre("Part0", "Part1", "Part2"));
    EXPECT_EQ(w.scenes.Active().RootCount(), 3u);
    EXPECT_EQ(*w.awake, 3);
}

// With no steps there is nothing to count, so progress jumps from 0 to 1 and the scene comes from
// whoever registered it under the same index.
TEST(GameSceneLoader, WithoutStepsLoadsTheSceneRegisteredByOthers) {
    LoaderWorld w;
    w.scenes.Register(GameSceneLoader::GameSceneIndex, "Game",
                      [](Scene& scene) { scene.CreateObject("Board"); });
    Recorder<float> progress;
    auto subscription = w.loader.LoadAsync(Velmo::Common::Rx::Return(Velmo::Common::Rx::Unit{}))
                            .Subscribe(progress.AsObserver());
    w.loop.StepFrames(2);
    EXPECT_THAT(progress.Values(), ElementsAre(0.0F, 1.0F));
    EXPECT_TRUE(progress.Completed());
    EXPECT_NE(w.scenes.Active().Find("Board"), nullptr);
}

TEST(GameSceneLoader, FailsWhenNoGameSceneIsRegistered) {
    LoaderWorld w;
    Recorder<float> progress;
    LogCapture log;
    auto subscription = w.loader.LoadAsync(Velmo::Common::Rx::Return(Velmo::Common::Rx::Unit{}))
                            .Subscribe(progress.AsObserver());
    // The failure arrives during Subscribe, without a single frame being stepped, and the scene
    // manager's own error is logged too.
    EXPECT_TRUE(progress.Failed());
    EXPECT_EQ(progress.ErrorMessage(), "the game scene is not registered");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 1 is not registered"));
}

TEST(GameSceneLoader, TheBuiltSceneWaitsForTheHandOverAndIsDroppedWhenTheLoadStopsMeanwhile) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped while waiting" : "handed over");
        LoaderWorld w;
        w.RegisterSteps(2);
        Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> ready;
        Recorder<float> progress;
        auto subscription =
            w.loader.LoadAsync(Velmo::Common::Rx::From(ready)).Subscribe(progress.AsObserver());
        // Two steps need two frames; the other eight show that the finished scene keeps waiting as
        // long as the subject is silent.
        w.loop.StepFrames(10);
        EXPECT_THAT(progress.Values(), ElementsAre(0.0F, 0.5F, 1.0F));
        EXPECT_EQ(w.scenes.ActiveIndex(), -1) << "the scene waits, built";

        if (stopped) subscription.Dispose();
        // Sent in both runs on purpose: after the load was disposed, a late hand-over must not
        // bring the dropped scene back.
        ready.OnNext(Velmo::Common::Rx::Unit{});
        w.loop.StepFrames(2);
        EXPECT_EQ(w.scenes.ActiveIndex(), stopped ? -1 : GameSceneLoader::GameSceneIndex);
        EXPECT_EQ(progress.Completed(), !stopped);
        if (stopped) {
            ASSERT_NE(w.scenes.Load(GameSceneLoader::GameSceneIndex), nullptr);
            // The list grows from two entries to four because the steps run again, which also
            // shows that stopping a load does not unregister them.
            EXPECT_THAT(w.built, ElementsAre("Part0", "Part1", "Part0", "Part1"))
                << "a later load builds afresh, not from the dropped build";
        }
    }
}
