/*
 * Checks that entering an animator state adds a signed amount to an integer parameter. The
 * behaviour hangs on the "Back" state with an amount of -3, and the parameter starts at 2, so the
 * first entry gives -1 and the second -4.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "features/startup/IntegerOperation.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velmo::Engine;

TEST(IntegerOperation, EachEntryIntoItsStateAddsToTheParameter) {
    FrameLoop loop;
    Scene scene("test", loop);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("steps", AnimatorParameterType::Int, 2);
    controller->AddState("Idle");
    auto operation = std::make_shared<IntegerOperation>();
    operation->key = "steps";
    operation->addValue = -3;
    controller->AddState("Back").behaviours.push_back(operation);
    auto& animator = scene.CreateObject("counter").AddComponent<Animator>();
    animator.SetController(controller);

    animator.Play("Back");
    EXPECT_EQ(animator.GetInteger("steps"), -1);
    // Going to "Idle", which has no behaviour, leaves the value alone and makes the next Play() a
    // new entry into "Back".
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("steps"), -1);
    animator.Play("Back");
    EXPECT_EQ(animator.GetInteger("steps"), -4);
}
