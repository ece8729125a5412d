/*
 * Checks keyboard focus over a small scene of four buttons. The fixture builds the canvas and its
 * buttons, adds the focus controller last and runs one frame, so a test starts with a settled
 * layout and nothing focused. Tests feed key events through the input queue or call the controller
 * directly, then compare the focused button, the reachable ones or the ring's state. A change to
 * the scene shows up only after a further loop step, so the tests step before they look.
 */
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "ui/widgets/ButtonClickStream.h"
#include "ui/widgets/ButtonFocusController.h"
#include "ui/widgets/SceneElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmo::Engine;
namespace VM = Velmo::ViewManager;

namespace {

// Two rows of buttons on a canvas; the second row's left edge pivot shows that a tap aims at the
// centre, not the pivot.
class ButtonFocusTest : public ::testing::Test {
protected:
    ButtonFocusTest() {
        GameObject& canvas = scene.CreateObject("Canvas");
        VM::AddCanvas(canvas, 0);
        top = &AddButton(canvas, "Top", {0, 600});
        left = &AddButton(canvas, "Left", {-300, 0});
        middle = &AddButton(canvas, "Middle", {0, 0});
        right = &AddButton(canvas, "Right", {300, 0});
        // With the pivot at x = 1, the position 300 marks the button's right edge: it spans 100 to
        // 300 and its centre is at 200.
        right->Owner().GetComponent<RectTransform>()->pivot = {1, 0.5F};
        focus = &VM::ButtonFocusController::AddTo(scene, {1, 0, 0, 1});
        loop.Step();
    }

    static Button& AddButton(GameObject& parent, const std::string& name, Vector2 at) {
        auto& image = VM::AddImageChild(parent, name, at, {200, 120}, {1, 1, 1, 1});
        return image.Owner().AddComponent<Button>();
    }
    // Down and up fall in separate frames, and Shift encloses the key on both sides so that it is
    // held when the key goes down.
    void Press(Key key, bool shift = false) {
        if (shift) input.Enqueue(InputEvent::KeyDown(Key::Shift));
        input.Enqueue(InputEvent::KeyDown(key));
        loop.Step();
        input.Enqueue(InputEvent::KeyUp(key));
        if (shift) input.Enqueue(InputEvent::KeyUp(Key::Shift));
        loop.Step();
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const Button* button : focus->Reachable()) names.push_back(button->Owner().Name());
        return names;
    }

    Screen screen;
    // The loop is declared before the input and the scene because both are constructed from it,
    // and so it also outlives them.
    FrameLoop loop;
    InputSystem input{loop};
    Scene scene{"focus", loop};
    Button* top = nullptr;
    Button* left = nullptr;
    Button* middle = nullptr;
    Button* right = nullptr;
    VM::ButtonFocusController* focus = nullptr;
};

}  // namespace

TEST_F(ButtonFocusTest, TabGoesInReadingOrderAndShiftTabBack) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"Top", "Left", "Middle", "Right"}));
    EXPECT_EQ(focus->Focused(), nullptr);
    Press(Key::Tab);
    EXPECT_EQ(focus->Focused(), top);
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(focus->Focused(), middle);
    Press(Key::Tab, true);
    EXPECT_EQ(focus->Focused(), left);
    // From Left, the first press reaches Top and the second wraps to Right.
    Press(Key::Tab, true);
    Press(Key::Tab, true);
    EXPECT_EQ(focus->Focused(), right) << "Shift+Tab wraps round from the first";
    // A quick Shift+Tab whose four key events come within one frame still goes back.
    for (const auto& event : {InputEvent::KeyDown(Key::Shift), InputEvent::KeyDown(Key::Tab),
                              InputEvent::KeyUp(Key::Tab), InputEvent::KeyUp(Key::Shift)})
        input.Enqueue(event);
    // Shift is already up when the frame ends, so the direction has to come from its state at the
    // Tab event. Going forward from Right would have given Top.
    loop.Step();
    EXPECT_EQ(focus->Focused(), middle);
}

// One button drops out for each reason: Left is not interactable, Top is inactive and Right is
// covered. The sheet spans x 150 to 450, which takes in Right's centre at 200 but not Middle's at
// 0.
TEST_F(ButtonFocusTest, UnusableHiddenAndCoveredButtonsAreSkipped) {
    left->SetInteractable(false);
    top->Owner().SetActive(false);
    GameObject& cover = scene.CreateObject("Cover");
    VM::AddCanvas(cover, 5);
    VM::AddImageChild(cover, "Sheet", {300, 0}, {300, 300}, {0, 0, 0, 1});
    loop.Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Middle"}));
}

TEST_F(ButtonFocusTest, ReturnAndSpacePressTheFocusedButtonThroughItsClicks) {
    int clicks = 0;
    auto subscription = VM::ClickStreamOf(*middle).Subscribe([&clicks](auto) { ++clicks; });
    Press(Key::Enter);
    EXPECT_EQ(clicks, 0) << "nothing is focused yet";
    // False moves forward, so three calls from no focus pass Top and Left and stop at Middle.
    focus->MoveFocus(false);
    focus->MoveFocus(false);
    focus->MoveFocus(false);
    ASSERT_EQ(focus->Focused(), middle);
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(clicks, 2);
    // The handler refers to a local counter while the button outlives the test body, so the
    // subscription ends here.
    subscription.Dispose();
}

// An unusable button keeps its place as the starting point: Tab goes on to Right instead of
// starting again at Top.
TEST_F(ButtonFocusTest, TabMovesOnFromAButtonThatTurnedUnusable) {
    focus->MoveFocus(false);
    focus->MoveFocus(false);
    focus->MoveFocus(false);
    ASSERT_EQ(focus->Focused(), middle);
    middle->SetInteractable(false);
    loop.Step();
    EXPECT_TRUE(scene.Find("FocusRing")->Find("Ring")->ActiveSelf()) << "the focus stays where it was";
    EXPECT_FALSE(focus->PressFocused());
    Press(Key::Tab);
    EXPECT_EQ(focus->Focused(), right);
}

TEST_F(ButtonFocusTest, TheRingFollowsTheFocusedButton) {
    GameObject* ring = scene.Find("FocusRing")->Find("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->ActiveSelf());
    Press(Key::Tab);
    ASSERT_TRUE(ring->ActiveSelf());
    const auto corners = ring->GetComponent<RectTransform>()->ScreenCorners();
    const auto button = top->Owner().GetComponent<RectTransform>()->ScreenCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so these four checks together put
    // the ring outside the button on all sides.
    EXPECT_LT(corners[0].x, button[0].x);
    EXPECT_LT(corners[0].y, button[0].y);
    EXPECT_GT(corners[2].x, button[2].x);
    EXPECT_GT(corners[2].y, button[2].y);
    // Unlike a button that is merely not interactable, an inactive one loses its ring.
    top->Owner().SetActive(false);
    loop.Step();
    EXPECT_FALSE(ring->ActiveSelf());
}
