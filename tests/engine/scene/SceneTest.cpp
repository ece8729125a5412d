/*
 * Checks lookup, hierarchy and the demand for frames within one scene, then how a SceneManager
 * replaces one scene with another. The first tests use a bare loop and scene. Most manager tests
 * share ManagerStage, whose registered builder functions fill a scene when it is loaded. Its
 * recorders write to one log across scenes, so the log shows the old scene's teardown and the new
 * scene's waking in order.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/HookRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Velmo::Engine;

namespace {

class Label : public Component {};
class Button : public Component {};

// Records what it could see when it woke: the injected text and a sibling object.
class WakeProbe : public Component {
public:
    std::string injected;
    std::string seenAtAwake;
    bool siblingFoundAtAwake = false;

protected:
    // The builder sets the text and creates the sibling only after adding this component. Both are
    // visible here only if waking waits until the builder has returned.
    void Awake() override {
        seenAtAwake = injected;
        siblingFoundAtAwake = Owner().GetScene().Find("later") != nullptr;
    }
};

TEST(GameObject, FindsObjectsByPathAndNamesItsOwnPath) {
    FrameLoop loop;
    Scene scene{"game", loop};
    GameObject& canvas = scene.CreateObject("canvas");
    GameObject& button = canvas.CreateChild("panel").CreateChild("button");
    // A scene path starts with the name of a root object, while a path given to an object starts
    // with one of its children.
    EXPECT_EQ(scene.Find("canvas/panel/button"), &button);
    EXPECT_EQ(canvas.Find("panel/button"), &button);
    EXPECT_EQ(scene.Find("canvas"), &canvas);
    EXPECT_EQ(scene.Find("canvas/missing/button"), nullptr);
    // An empty path finds nothing; it does not stand for the object itself.
    EXPECT_EQ(canvas.Find(""), nullptr);
    EXPECT_EQ(button.Path(), "canvas/panel/button");
}

TEST(GameObject, ComponentsInChildrenSkipInactiveObjectsUnlessAsked) {
    FrameLoop loop;
    Scene scene{"game", loop};
    GameObject& root = scene.CreateObject("root");
    // The hidden child is created first, so a search that ignored the active state would return
    // its label before the shown one.
    GameObject& hidden = root.CreateChild("hidden");
    GameObject& shown = root.CreateChild("shown");
    Label& hiddenLabel = hidden.AddComponent<Label>();
    Label& shownLabel = shown.AddComponent<Label>();
    Button& button = shown.AddComponent<Button>();
    hidden.SetActive(false);

    EXPECT_EQ(shown.GetComponent<Button>(), &button);
    EXPECT_EQ(shown.GetComponent<HookRecorder>(), nullptr);
    // The base type matches the label and the button alike.
    EXPECT_EQ(shown.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Label>(), &shownLabel);
    EXPECT_EQ(root.GetComponentInChildren<Label>(true), &hiddenLabel);
    EXPECT_EQ(root.GetComponentsInChildren<Label>(), (std::vector<Label*>{&shownLabel}));
    EXPECT_EQ(root.GetComponentsInChildren<Label>(true), (std::vector<Label*>{&hiddenLabel, &shownLabel}));
    // "shown" is still active by its own flag but now off through its parent, so no label is
    // found.
    root.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Label>(), nullptr);
}

TEST(GameObject, CannotBeMovedUnderItsOwnDescendant) {
    FrameLoop loop;
    Scene scene{"game", loop};
    LogCapture capture;
    GameObject& root = scene.CreateObject("root");
    GameObject& child = root.CreateChild("child");
    // This move would close a cycle. It is refused with an error, and both parent links stay as
    // they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Cannot move 'root' under its own descendant 'root/child'"));

    // The opposite move is allowed: the child becomes a second root and leaves its parent's list.
    child.SetParent(nullptr);
    EXPECT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST(Scene, NeedsFramesOnlyWhileSomethingIsPending) {
    FrameLoop loop;
    Scene scene{"game", loop};
    EXPECT_FALSE(scene.NeedsFrame());
    GameObject& object = scene.CreateObject("object");
    object.AddComponent<Label>();
    EXPECT_TRUE(scene.NeedsFrame());  // a Start is due
    loop.Step();
    // Once Start is done, a component without an Update of its own asks for no more frames.
    EXPECT_FALSE(loop.WantsFrame());
    // The object is removed at the end of a frame, so the scene must ask for one even though
    // nothing else is going on.
    object.Destroy();
    EXPECT_TRUE(scene.NeedsFrame());
    loop.Step();
    EXPECT_FALSE(scene.NeedsFrame());
    EXPECT_EQ(scene.RootCount(), 0u);
}

// The log stands before the manager because the scenes destroyed with the manager still write to
// it. The builders keep a pointer to the stage, so it must not move.
struct ManagerStage {
    FrameLoop loop;
    HookLog log;
    SceneManager scenes{loop};

    ManagerStage() {
        scenes.Register(0, "loading", [this](Scene& scene) {
            scene.CreateObject("loader").AddComponent<HookRecorder>("loader", log);
        });
        scenes.Register(1, "game", [this](Scene& scene) {
            WakeProbe& probe = scene.CreateObject("first").AddComponent<WakeProbe>();
            scene.CreateObject("later");
            probe.injected = "injected";
            scene.CreateObject("board").AddComponent<HookRecorder>("board", log);
        });
    }
};

TEST(SceneManager, LoadReplacesTheActiveSceneAndWakesTheNewOneAfterItIsBuilt) {
    ManagerStage s;
    ASSERT_NE(s.scenes.Load(0), nullptr);
    EXPECT_EQ(s.scenes.Active().Name(), "loading");
    // Gives the loader one full frame, which is where its Start, Update and LateUpdate in the log
    // come from.
    s.loop.Step();
    // Called between frames, Load switches before it returns: the loader is torn down first, then
    // the new scene wakes. The board has no Start yet because no frame has run since.
    Scene* game = s.scenes.Load(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(&s.scenes.Active(), game);
    EXPECT_EQ(s.scenes.ActiveIndex(), 1);
    EXPECT_EQ(game->Find("loader"), nullptr);
    EXPECT_EQ(s.log, (HookLog{"loader.Awake", "loader.OnEnable", "loader.Start", "loader.Update",
                              "loader.LateUpdate", "loader.OnDisable", "loader.OnDestroy", "board.Awake",
                              "board.OnEnable"}));
    const WakeProbe* probe = game->Find("first")->GetComponent<WakeProbe>();
    EXPECT_EQ(probe->seenAtAwake, "injected");
    EXPECT_TRUE(probe->siblingFoundAtAwake);
}

TEST(SceneManager, AsyncLoadFromInsideAFrameSwitchesAtTheStartOfTheNextFrame) {
    ManagerStage s;
    s.scenes.Load(0);
    std::shared_ptr<const SceneLoad> load;
    auto& loader = *s.scenes.Active().Find("loader")->GetComponent<HookRecorder>();
    // Set on Update so that the request comes in mid-frame. The action runs once, so only one load
    // is asked for.
    loader.onUpdate = [&] { load = s.scenes.LoadAsync(1); };
    s.loop.Step();
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    EXPECT_EQ(s.scenes.Active().Name(), "loading");
    // Leaves only the entries of the second frame for the comparison below.
    s.log.clear();
    // The switch comes before the updates, so the loader gets no further Update while the board
    // has a full frame, Start included.
    s.loop.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(s.scenes.Active().Name(), "game");
    EXPECT_EQ(s.log, (HookLog{"loader.OnDisable", "loader.OnDestroy", "board.Awake", "board.OnEnable",
                              "board.Start", "board.Update", "board.LateUpdate"}));
}

TEST(SceneManager, ObjectsKeptOnLoadSurviveTheReplacementAndUnknownScenesAreRefused) {
    ManagerStage s;
    LogCapture capture;
    s.scenes.Load(0);
    GameObject& sound = s.scenes.Active().CreateObject("sound");
    GameObject& source = sound.CreateChild("source");
    source.AddComponent<HookRecorder>("sound", s.log);
    // Only the child is named, but its root moves with it: the path "sound/source" is later found
    // in the persistent scene, at the same address as before.
    s.scenes.DontDestroyOnLoad(source);
    s.scenes.Load(1);
    s.loop.Step();
    EXPECT_EQ(s.scenes.Persistent().Find("sound/source"), &source);
    EXPECT_EQ(&source.GetScene(), &s.scenes.Persistent());
    // One frame was stepped, so the kept component was updated exactly once, neither dropped nor
    // run twice.
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "sound.Update"), 1);

    // An unknown index returns null and leaves the active scene in place.
    EXPECT_EQ(s.scenes.Load(7), nullptr);
    EXPECT_EQ(s.scenes.LoadAsync(7), nullptr);
    EXPECT_EQ(s.scenes.ActiveIndex(), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene 7 is not registered"));
}

TEST(SceneManager, DestroyedWithAPendingLoadDoesNotLoad) {
    FrameLoop loop;
    int builds = 0;
    {
        SceneManager scenes{loop};
        scenes.Register(0, "game", [&builds](Scene&) { ++builds; });
        // The load waits for the next frame, but the manager is gone by then. The loop lives on,
        // and stepping it must not run the builder, so the count stays 0.
        scenes.LoadAsync(0);
    }
    loop.Step();
    EXPECT_EQ(builds, 0);
}

}  // namespace
