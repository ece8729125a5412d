/*
 * Drives an Animator through its parameters and, where a controller is set, through that
 * controller's states. Setters take effect at once, while transitions are looked at when the loop
 * steps, so the tests set parameters, step the loop and then read CurrentState(). Without a
 * controller the Animator is a plain store of named values; with one, only declared names and
 * matching types are accepted, and a refusal is logged as a warning.
 */
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velmo::Engine;

namespace {

// Adds to an integer parameter each time its state is entered, as a counting animation does.
class AddToInteger : public StateMachineBehaviour {
public:
    AddToInteger(std::string key, int add) : _key(std::move(key)), _add(add) {}
    void OnStateEnter(Animator& animator) override {
        // Goes through the animator's own integer parameter, so the count can be read back with
        // GetInteger and the behaviour itself holds no running total.
        animator.SetInteger(_key, animator.GetInteger(_key) + _add);
    }

private:
    std::string _key;
    int _add;
};

// Member order matters: the scene is built on the loop, and the animator reference points into an
// object of the scene.
struct AnimatorWorld {
    FrameLoop loop;
    Scene scene{"animators", loop};
    Animator& animator = scene.CreateObject("cell").AddComponent<Animator>();
};

// Builds the graph the tests walk: ready leads to Pulse, select leads on from Pulse to Selected,
// and clearing select leads back to Idle if order is high enough. Each entry into Pulse adds 1 to
// pulses.
std::shared_ptr<AnimatorController> CellController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("select", AnimatorParameterType::Bool)
        .AddParameter("order", AnimatorParameterType::Int, 3)
        .AddParameter("speed", AnimatorParameterType::Float, 0.5F)
        .AddParameter("ready", AnimatorParameterType::Trigger)
        .AddParameter("pulses", AnimatorParameterType::Int);
    controller->AddState("Idle");
    controller->AddState("Pulse").behaviours.push_back(std::make_shared<AddToInteger>("pulses", 1));
    controller->AddState("Selected");
    controller->AddTransition("", "Pulse", {{AnimatorCondition::Mode::If, "ready"}});
    controller->AddTransition("Pulse", "Selected", {{AnimatorCondition::Mode::If, "select"}});
    // Both conditions must hold. With the default order of 3 the state stays Selected even after
    // select is cleared; an order of 5 lets it go.
    controller->AddTransition(
        "Selected", "Idle",
        {{AnimatorCondition::Mode::IfNot, "select"}, {AnimatorCondition::Mode::Greater, "order", 4}});
    return controller;
}

}  // namespace

TEST(Animator, WithoutAControllerKeepsWhateverIsSetByName) {
    AnimatorWorld world;
    Animator& animator = world.animator;
    animator.SetBool("select", true);
    animator.SetInteger("directionIn", -2);
    animator.SetFloat("speed", 1.5F);
    animator.SetTrigger("ready");
    EXPECT_TRUE(animator.GetBool("select"));
    // Set by name and read by hash: both must reach the same parameter.
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("directionIn")), -2);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5F);
    EXPECT_TRUE(animator.GetBool("ready"));
    animator.ResetTrigger("ready");
    EXPECT_FALSE(animator.GetBool("ready"));
    EXPECT_FALSE(animator.GetBool("unknown"));
    EXPECT_EQ(animator.GetInteger("unknown"), 0);
}

TEST(Animator, ListenersHearEveryChangeAndEveryTrigger) {
    AnimatorWorld world;
    std::vector<std::string> heard;
    world.animator.AddParameterListener(
        [&heard](const std::string& name, const AnimatorParameterValue& value) {
            // The two branches have the common type int, so a true bool is written as 1. A float
            // parameter would print its boolValue, but no float is set here.
            heard.push_back(
                name + "=" +
                std::to_string(value.type == AnimatorParameterType::Int ? value.intValue : value.boolValue));
        });
    world.animator.SetTrigger("ready");
    world.animator.SetTrigger("ready");
    world.animator.SetInteger("order", 2);
    world.animator.ResetTrigger("ready");
    world.animator.ResetTrigger("ready");
    // Five calls give four entries: setting a trigger that is already set is heard again, while
    // resetting one that is already clear is not.
    EXPECT_EQ(heard, (std::vector<std::string>{"ready=1", "ready=1", "order=2", "ready=0"}));
}

TEST(Animator, AControllerFixesItsParametersAndTheirDefaults) {
    AnimatorWorld world;
    LogCapture log;
    world.animator.SetController(CellController());
    EXPECT_EQ(world.animator.GetInteger("order"), 3);
    EXPECT_FLOAT_EQ(world.animator.GetFloat("speed"), 0.5F);
    world.animator.SetBool("missing", true);
    EXPECT_FALSE(world.animator.HasParameter("missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter 'missing'"));
    // A declared parameter keeps its type, so the int is refused rather than converted and select
    // stays false.
    world.animator.SetInteger("select", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'select' is a bool, not an int"));
    EXPECT_FALSE(world.animator.GetBool("select"));
}

TEST(Animator, TransitionsRunOncePerFrameAndConsumeTheirTriggers) {
    AnimatorWorld world;
    world.animator.SetController(CellController());
    EXPECT_EQ(world.animator.CurrentState(), "Idle");
    world.loop.Step();  // Start
    world.animator.SetTrigger("ready");
    world.animator.SetBool("select", true);
    EXPECT_EQ(world.animator.CurrentState(), "Idle") << "transitions wait for the frame";
    // Conditions for two transitions already hold, but one step takes only one of them: Idle to
    // Pulse now, Pulse to Selected on the next step.
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Pulse");
    EXPECT_FALSE(world.animator.GetBool("ready"));
    EXPECT_EQ(world.animator.GetInteger("pulses"), 1);
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Selected");
    world.animator.SetBool("select", false);
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Selected") << "order 3 is not above 4";
    world.animator.SetInteger("order", 5);
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Idle");
}

TEST(Animator, PlayEntersAStateAtOnceAndRunsItsHooks) {
    AnimatorWorld world;
    LogCapture log;
    world.animator.SetController(CellController());
    world.animator.Play("Pulse");
    // Playing the current state enters it again, which is why pulses reaches 2.
    world.animator.Play("Pulse");
    EXPECT_EQ(world.animator.CurrentState(), "Pulse");
    EXPECT_EQ(world.animator.GetInteger("pulses"), 2);
    world.animator.Play("Nowhere");
    EXPECT_EQ(world.animator.CurrentState(), "Pulse");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Nowhere'"));
}

TEST(Animator, ADisabledAnimatorTakesNoTransitions) {
    AnimatorWorld world;
    world.animator.SetController(CellController());
    world.loop.Step();
    world.animator.SetEnabled(false);
    // The trigger is stored although the animator is disabled, and stays set until a step after
    // enabling consumes it.
    world.animator.SetTrigger("ready");
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Idle");
    world.animator.SetEnabled(true);
    world.loop.Step();
    EXPECT_EQ(world.animator.CurrentState(), "Pulse");
}
