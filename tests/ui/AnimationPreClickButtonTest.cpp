// Buttons whose click counts once their press animations have played.
#include "ViewWorld.h"

#include "ui/viewmanager/AnimationPreClickButton.h"
#include "ui/widgets/ButtonClickStream.h"

#include <gtest/gtest.h>

using namespace ViewTesting;

namespace {

// Seconds the press clip runs; the expected click times below are built from it.
constexpr float PressLength = 0.3F;

// A view world with one button whose press clip plays on the button's own object. The world member
// is built before the constructor body, which needs its scene, manager and loop.
struct PressWorld {
    explicit PressWorld(bool disableButton, bool withAnimation = true) {
        auto& object = world.scene.CreateObject("press");
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Image>();
        auto& player = object.AddComponent<Engine::AnimationPlayer>();
        player.AddClip({"press", PressLength, Engine::WrapMode::Once, {}});
        VM::AnimationPreClickButton::Settings settings;
        // Without an animation the setting keeps its default, and the button has nothing to wait
        // for.
        if (withAnimation) settings.preClickAnimation = {Rx::AnimationData{&player, ""}};
        settings.disableButtonDuringAnimation = disableButton;
        settings.viewManager = world.manager;
        button = &object.AddComponent<VM::AnimationPreClickButton>(settings);
        world.loop.Step();
    }

    ViewWorld world{{ViewOptions{}, ViewOptions{}}};
    VM::AnimationPreClickButton* button = nullptr;
};

double Seconds(ViewWorld& world) {
    return world.loop.GetScheduler().TimeSeconds();
}

}  // namespace

TEST(AnimationPreClickButton, TwoClicksDuringTheAnimationCountOnce) {
    struct Case {
        const char* name;
        bool disableButton;
        bool secondClickTaken;
        // The click comes when the animation run of the click that counts has ended.
        double clickedAfter;
    };
    // A click ignored at 0.1 s leaves the first run to end at 0.3 s; a click taken at 0.1 s starts
    // a new 0.3 s run, so the end moves to 0.4 s.
    const Case cases[] = {
        {"the button is off while it plays", true, false, PressLength},
        {"the second click restarts the animation", false, true, 0.1 + PressLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressWorld press(c.disableButton);
        // Stays negative when no click arrives, which fails the comparison below.
        double clickedAt = -1;
        const double start = Seconds(press.world);
        auto subscription = press.button->OnClickAsObservable().Subscribe(
            [&](Rx::Unit) { clickedAt = Seconds(press.world) - start; });

        EXPECT_TRUE(press.button->Click());
        press.world.loop.Advance(std::chrono::milliseconds(100));
        EXPECT_EQ(press.button->Click(), c.secondClickTaken);
        press.world.loop.Advance(std::chrono::seconds(1));

        // The tolerance absorbs frame steps yet is half the 0.1 s between the two expected times,
        // so the cases cannot pass for each other.
        EXPECT_NEAR(clickedAt, c.clickedAfter, 0.05);
        EXPECT_TRUE(press.button->Enabled());
        subscription.Dispose();
    }
}

TEST(AnimationPreClickButton, BlocksAllInputWhileItPlaysAndGivesItBackEvenWhenLeftEarly) {
    PressWorld press(true);
    auto& raycaster = *press.world.views[0].raycaster;
    int clicks = 0;
    auto subscription = press.button->OnClickAsObservable().Subscribe([&](Rx::Unit) { ++clicks; });

    press.button->Click();
    EXPECT_FALSE(raycaster.Enabled());
    EXPECT_FALSE(press.button->Enabled());
    press.world.loop.Advance(std::chrono::seconds(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(raycaster.Enabled());

    // One frame is far shorter than the 0.3 s clip, so the subscriber leaves mid-run; the click is
    // dropped and the count stays at 1.
    press.button->Click();
    press.world.loop.Step();
    subscription.Dispose();
    EXPECT_TRUE(raycaster.Enabled()) << "a subscriber leaving mid-animation must not leave input blocked";
    EXPECT_TRUE(press.button->Enabled());
    EXPECT_EQ(clicks, 1);
}

TEST(AnimationPreClickButton, WithoutAnimationsClicksAtOnceAndViewButtonsUseItsStream) {
    PressWorld press(true, false);
    int clicks = 0;
    auto subscription = VM::ClickStreamOf(*press.button).Subscribe([&](Rx::Unit) { ++clicks; });
    press.button->Click();
    // Checked with no loop step in between: the click has to arrive inside Click itself.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(press.world.views[0].raycaster->Enabled());
    subscription.Dispose();
}
