/*
 * Pins down the order in which component hooks are called. A Scenario pairs a script with the
 * exact log it must leave, and one parameterised test runs each script on a fresh Stage and
 * compares the whole log, so a surplus hook fails just like a missing one. HookRecorder components
 * write the entries, and their one-shot actions change the scene in the middle of a frame. Two
 * further tests cover the teardown of a scene and a destruction that sets off another.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/HookRecorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

using namespace Velmo::Engine;

namespace {

// One scene and a log; Step writes "|" before each frame so the log shows where frames begin.
// The log outlives the scene, whose destruction still calls hooks.
struct Stage {
    FrameLoop loop;
    HookLog log;
    Scene scene{"test", loop};

    // On an active object Awake and OnEnable are already logged when this returns. An action for
    // either hook therefore only works if the object was made inactive before the call.
    HookRecorder& Add(GameObject& object, const std::string& name) {
        return object.AddComponent<HookRecorder>(name, log);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Hooks caused by calls between two steps land before this marker, those of the frame
            // itself after it.
            log.push_back("|");
            loop.Step();
        }
    }
};

// One row of the table: the name becomes the test name, run works on the stage, and expected is
// the full log including the frame markers.
struct Scenario {
    const char* name;
    std::function<void(Stage&)> run;
    HookLog expected;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Hook actions run once, the first time their hook fires.
const Scenario scenarios[] = {
    {"new object wakes when added and starts in the next frame",
     [](Stage& s) {
         s.Add(s.scene.CreateObject("A"), "a");
         s.Step(2);
     },
     {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate", "|", "a.Update", "a.LateUpdate"}},

    {"component on an inactive object waits for activation",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         // Made inactive before the component is added, so that even Awake is held back until
         // activation.
         a.SetActive(false);
         s.Add(a, "a");
         s.Step();
         a.SetActive(true);
         s.Step();
     },
     {"|", "a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate"}},

    {"reactivation enables again without a second Awake or Start",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         s.Add(a, "a");
         s.Step();
         // OnDisable is logged inside this call, so it stands before the marker of the next frame,
         // which stays empty.
         a.SetActive(false);
         s.Step();
         a.SetActive(true);
         s.Step();
     },
     {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "|", "a.OnEnable",
      "|", "a.Update", "a.LateUpdate"}},

    {"disabled component wakes but neither enables nor starts until enabled",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         HookRecorder& added = s.Add(a, "a");
         // Awake and OnEnable have run by now, but Start is still owed. It is not lost: it comes
         // in the first frame after the component is enabled again.
         added.SetEnabled(false);
         s.Step();
         added.SetEnabled(true);
         s.Step();
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "|", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate"}},

    {"parent deactivation disables the subtree; a child stays off under its own flag",
     [](Stage& s) {
         GameObject& p = s.scene.CreateObject("P");
         GameObject& c = p.CreateChild("C");
         s.Add(p, "p");
         s.Add(c, "c");
         p.SetActive(false);
         // The child is already off through its parent, so this logs nothing. It only sets the
         // child's own flag, which keeps "c" out when the parent returns.
         c.SetActive(false);
         p.SetActive(true);
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable", "p.OnEnable"}},

    {"moving under an inactive parent disables",
     [](Stage& s) {
         GameObject& hidden = s.scene.CreateObject("Hidden");
         hidden.SetActive(false);
         GameObject& a = s.scene.CreateObject("A");
         s.Add(a, "a");
         // Changing the parent changes the effective active state at once, with no frame in
         // between. Moving back to the root enables again without a second Awake.
         a.SetParent(&hidden);
         a.SetParent(nullptr);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},

    {"sibling deactivated during Update skips its Update that frame",
     [](Stage& s) {
         HookRecorder& a = s.Add(s.scene.CreateObject("A"), "a");
         GameObject& b = s.scene.CreateObject("B");
         s.Add(b, "b");
         s.Step();
         // "a" is updated before "b", so "b" is already off when its turn would come, and it gets
         // no LateUpdate either.
         a.onUpdate = [&b] { b.SetActive(false); };
         s.Step();
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "|", "a.Start", "b.Start", "a.Update", "b.Update",
      "a.LateUpdate", "b.LateUpdate", "|", "a.Update", "b.OnDisable", "a.LateUpdate"}},

    {"component added during Update wakes at once and starts next frame",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         HookRecorder& first = s.Add(a, "a");
         s.Step();
         // The action runs once, so a single "n" is added although two frames follow. "n" joins
         // neither the Update nor the LateUpdate of the frame it was born in.
         first.onUpdate = [&s, &a] { s.Add(a, "n"); };
         s.Step(2);
     },
     {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate", "|", "a.Update", "n.Awake",
      "n.OnEnable", "a.LateUpdate", "|", "n.Start", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}},

    {"object destroyed during Update stops at once and goes at the end of the frame",
     [](Stage& s) {
         HookRecorder& a = s.Add(s.scene.CreateObject("A"), "a");
         GameObject& b = s.scene.CreateObject("B");
         s.Add(b, "b");
         s.Step();
         // Unlike deactivation, which logs OnDisable on the spot, destruction silences "b" at once
         // but leaves OnDisable and OnDestroy until after the LateUpdate pass.
         a.onUpdate = [&b] { b.Destroy(); };
         s.Step(2);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "|", "a.Start", "b.Start", "a.Update", "b.Update",
      "a.LateUpdate", "b.LateUpdate", "|", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy", "|",
      "a.Update", "a.LateUpdate"}},

    {"destroying a parent disables the whole subtree before destroying it",
     [](Stage& s) {
         GameObject& p = s.scene.CreateObject("P");
         s.Add(p, "p");
         s.Add(p.CreateChild("C"), "c");
         // Called between frames, so both objects stay until the end of the next one, yet they get
         // no Start or Update in it.
         p.Destroy();
         s.Step();
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "|", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
      "c.OnDestroy"}},

    {"object destroyed before it ever woke gets no hooks",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         a.SetActive(false);
         s.Add(a, "a");
         // Awake never ran, so there is nothing to pair with OnDisable or OnDestroy and the log
         // holds only the marker.
         a.Destroy();
         s.Step();
     },
     {"|"}},

    {"object that deactivates itself in Awake is not enabled",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         a.SetActive(false);
         HookRecorder& recorder = s.Add(a, "a");
         // Setting the action is possible only because the object is inactive and has not woken
         // yet. The activation below then runs Awake, which turns the object off before OnEnable
         // is due. The last activation logs OnEnable alone, as Awake is not repeated.
         recorder.onAwake = [&a] { a.SetActive(false); };
         a.SetActive(true);
         s.Step();
         a.SetActive(true);
     },
     {"a.Awake", "|", "a.OnEnable"}},

    {"component disabled in its own OnEnable is disabled at once",
     [](Stage& s) {
         GameObject& a = s.scene.CreateObject("A");
         a.SetActive(false);
         HookRecorder& recorder = s.Add(a, "a");
         // The recorder logs a hook before running its action, so OnEnable comes first and
         // OnDisable follows from inside it. The component stays disabled, so the frame adds no
         // Start.
         recorder.onEnable = [&recorder] { recorder.SetEnabled(false); };
         a.SetActive(true);
         s.Step();
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "|"}},

    {"objects built while the scene loads wake together when it finishes",
     [](Stage& s) {
         s.scene.BeginLoading();
         GameObject& p = s.scene.CreateObject("P");
         s.Add(p, "p");
         s.Add(p.CreateChild("C"), "c");
         // This marker shows that adding the components logged nothing while the scene was
         // loading.
         s.log.push_back("built");
         s.scene.FinishLoading();
     },
     {"built", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},

    {"unload disables and destroys everything at the end of the frame",
     [](Stage& s) {
         HookRecorder& a = s.Add(s.scene.CreateObject("A"), "a");
         s.Add(s.scene.CreateObject("B"), "b");
         s.Step();
         // Unloading does not cut the frame short: "b" still gets its Update and both get
         // LateUpdate. Every OnDisable then comes before the first OnDestroy, and the second frame
         // is empty.
         a.onUpdate = [&s] { s.scene.Unload(); };
         s.Step(2);
     },
     {"a.Awake",
      "a.OnEnable",
      "b.Awake",
      "b.OnEnable",
      "|",
      "a.Start",
      "b.Start",
      "a.Update",
      "b.Update",
      "a.LateUpdate",
      "b.LateUpdate",
      "|",
      "a.Update",
      "b.Update",
      "a.LateUpdate",
      "b.LateUpdate",
      "a.OnDisable",
      "b.OnDisable",
      "a.OnDestroy",
      "b.OnDestroy",
      "|"}},
};

class ComponentLifecycle : public testing::TestWithParam<Scenario> {};

TEST_P(ComponentLifecycle, HooksRunInEngineOrder) {
    Stage stage;
    GetParam().run(stage);
    EXPECT_EQ(stage.log, GetParam().expected);
}

// "new object wakes when added" -> "NewObjectWakesWhenAdded".
std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within the suite. Spaces and punctuation are dropped, and each starts a new
    // capitalised word.
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c; ++c) {
        // The cast is needed because the character functions are undefined for negative values,
        // which a plain char may hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ComponentLifecycle, testing::ValuesIn(scenarios), ScenarioName);

TEST(ComponentLifecycleTeardown, SceneDestructionDestroysWhatIsLeft) {
    FrameLoop loop;
    HookLog log;
    {
        // The inner block ends the scene before the log, which still receives OnDisable and
        // OnDestroy. No frame ran, so there is no Start.
        Scene scene{"test", loop};
        scene.CreateObject("A").AddComponent<HookRecorder>("a", log);
    }
    EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // The loop outlives the scene; a further step shows that it no longer calls into it.
    loop.Step();
}

TEST(ComponentLifecycleTeardown, ObjectDestroyedInOnDestroyGoesInTheSameFrame) {
    FrameLoop loop;
    Scene scene{"test", loop};
    HookLog log;
    GameObject& b = scene.CreateObject("B");
    GameObject& a = scene.CreateObject("A");
    // The recorder is awake already, but OnDestroy lies ahead, so the action can still be set
    // here.
    a.AddComponent<HookRecorder>("a", log).onDestroy = [&b] { b.Destroy(); };
    b.AddComponent<HookRecorder>("b", log);
    // Only "b" takes part in the coming frame. At its end, destroying "a" asks for the destruction
    // of "b", which must be carried out in the same step and not one frame later.
    a.Destroy();
    loop.Step();
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b.Start", "b.Update",
                            "b.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

}  // namespace
