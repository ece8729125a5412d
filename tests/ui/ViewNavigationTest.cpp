// Switches, history and back navigation of the view manager, driven through the views' buttons
// and the device back key.
#include "ViewWorld.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ViewTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;

// Gives A, B and C the same options.
std::vector<ViewOptions> ThreeViews(ViewOptions options = {}) {
    return {options, options, options};
}

bool Shown(const ViewParts& view) {
    return view.canvas->IsShown();
}

}  // namespace

// The start-up view is B here, so that showing it can't be confused with simply showing the first
// view.
TEST(ViewManagerStart, ShowsTheStartupViewWithIgnoreWithoutCaptureAndIntroAsConfigured) {
    struct Case {
        bool noIntroAnimationOnIgnore;
        bool introPlays;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.noIntroAnimationOnIgnore);
        ViewOptions options;
        options.capture = true;
        options.noIntroAnimationOnIgnore = c.noIntroAnimationOnIgnore;
        ViewWorld world(ThreeViews(options), B);
        world.loop.Step();

        // The start-up switch names view 0 as the one left, although no view was shown before it.
        EXPECT_THAT(world.changes.Values(), ElementsAre(Change(B, 0, Action::Ignore)));
        EXPECT_FALSE(Shown(world.views[A]));
        EXPECT_TRUE(Shown(world.views[B]));
        EXPECT_FALSE(Shown(world.views[C]));
        // Captures are configured for the view, yet the start-up switch takes none.
        EXPECT_EQ(world.manager->GetPreviousRenderedTexture(), nullptr);
        EXPECT_EQ(world.views[B].intro->IsPlaying(), c.introPlays);
    }
}

TEST(ViewNavigation, StackedBackRetracesTheWayInAndEmptiesTheHistory) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    world.Open(B);
    world.Open(C);
    // An entry holds the view entered, the view left and the action, oldest first.
    EXPECT_THAT(world.LatestHistory(), ElementsAre(Change(A, 0, Action::Ignore), Change(B, A, Action::Click),
                                                   Change(C, B, Action::Click)));

    // Back from C reads the newest entry, C entered from B, returns to B and drops that entry. The
    // back step itself shows up as a change but adds nothing to the history.
    EXPECT_TRUE(world.Back(C));
    EXPECT_EQ(world.Current(), B);
    EXPECT_EQ(world.LastChange(), Change(B, C, Action::Back));
    EXPECT_THAT(world.LatestHistory(),
                ElementsAre(Change(A, 0, Action::Ignore), Change(B, A, Action::Click)));

    EXPECT_TRUE(world.Back(B));
    EXPECT_EQ(world.Current(), A);
    EXPECT_THAT(world.LatestHistory(), ElementsAre(Change(A, 0, Action::Ignore)));
}

// Simple back looks at where the current view was last entered from, and a back step counts as
// entering. Going back from C enters B from C, so the next back leads to C again and not to A, as
// stacked back would.
TEST(ViewNavigation, SimpleBackReturnsToTheViewLastEnteredFrom) {
    ViewOptions options;
    options.stackedBack = false;
    options.simpleBack = true;
    ViewWorld world(ThreeViews(options));
    world.loop.Step();
    world.Open(B);
    world.Open(C);

    world.Back(C);
    EXPECT_EQ(world.Current(), B);
    world.Back(B);
    EXPECT_EQ(world.Current(), C) << "B was last entered from C";
}

TEST(ViewNavigation, BackAtTheRootStaysThereOnceTheHistoryIsEmpty) {
    ViewWorld world(ThreeViews());
    world.loop.Step();

    // The one entry is the start-up switch, whose view left is 0, so this step uses it up and
    // lands on A again.
    EXPECT_TRUE(world.Back(A));
    EXPECT_EQ(world.Current(), A) << "the start-up switch came from view 0";
    EXPECT_THAT(world.LatestHistory(), IsEmpty());
    // With nothing left to go back to, the step is still reported as a change from A to A.
    EXPECT_TRUE(world.Back(A));
    EXPECT_EQ(world.Current(), A);
    EXPECT_EQ(world.LastChange(), Change(A, A, Action::Back));
    EXPECT_THAT(world.LatestHistory(), IsEmpty());
}

TEST(ViewNavigation, BackTriggersBeforeTheViewWasEverEnteredAreDropped) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    // Pressed from outside the hidden view, as another view's button would.
    world.views[C].back->Owner().SetParent(nullptr);
    world.Back(C);
    EXPECT_EQ(world.Current(), A);
    // The single change is the start-up switch.
    EXPECT_EQ(world.changes.Values().size(), 1U);
}

TEST(ViewHistory, KeepsTheNewestTwentyAndABackStepOnAnEmptyHistoryLeavesItEmpty) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    // Goes to B and C in turn, starting with B and ending with C. With the start-up entry that
    // makes 21 switches, one more than the history keeps, so the oldest falls out.
    for (int i = 0; i < 20; ++i) world.manager->GoToView(1 + i % 2, Action::Auto, false, false);
    ASSERT_EQ(world.LatestHistory().size(), 20U);
    EXPECT_EQ(world.LatestHistory().front(), Change(B, A, Action::Auto)) << "the start-up entry was dropped";
    EXPECT_EQ(world.LatestHistory().back(), Change(C, B, Action::Auto));

    // Twenty steps use up the twenty entries, and the last one runs on an empty history.
    for (int i = 0; i < 21; ++i) world.manager->GoToView(A, Action::Back, false, false);
    EXPECT_THAT(world.LatestHistory(), IsEmpty());
}

TEST(DeviceBack, IsHandledTwoFramesAfterThePressByTheShownViewOnly) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    world.Open(B);
    world.Open(C);
    const auto switches = world.changes.Values().size();

    // Only queues the key. The first step delivers the press, and two more frames pass before the
    // switch, so it shows after the third step.
    world.PressBackKey();
    world.loop.Step();
    world.loop.Step();
    EXPECT_EQ(world.Current(), C);
    world.loop.Step();
    EXPECT_EQ(world.Current(), B);
    // The extra frames give the newly shown B time to react to the old press, which would add a
    // second change.
    world.loop.StepFrames(5);
    EXPECT_EQ(world.changes.Values().size(), switches + 1) << "B and A must not react to the same press";
}

TEST(DeviceBack, IsIgnoredWhileInputIsBlocked) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    world.Open(B);

    world.manager->SetRaycastEnabled(false);
    world.PressBackKey();
    // Four frames are more than a press needs to take effect, so staying on B means it was ignored
    // and not merely late.
    world.loop.StepFrames(4);
    EXPECT_EQ(world.Current(), B);

    world.manager->SetRaycastEnabled(true);
    world.PressBackKey();
    world.loop.StepFrames(4);
    EXPECT_EQ(world.Current(), A);
}

// Stacked back from C would lead to B, so arriving at A shows that the fixed view was used. The
// switch is still reported with the Back action.
TEST(DeviceBack, CanGoToAFixedView) {
    ViewOptions toA;
    toA.deviceBackGoTo = A;
    ViewWorld world({ViewOptions{}, ViewOptions{}, toA});
    world.loop.Step();
    world.Open(B);
    world.Open(C);

    world.PressBackKey();
    world.loop.StepFrames(4);
    EXPECT_EQ(world.Current(), A);
    EXPECT_EQ(world.LastChange(), Change(A, C, Action::Back));
}

// A view's raycaster is enabled only while the view is shown and input is allowed globally.
// Switching while input is blocked must therefore leave the entered view disabled until the block
// is lifted.
TEST(InputBlocking, FollowsBothTheGlobalAndTheHiddenFlag) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    EXPECT_TRUE(world.views[A].raycaster->Enabled());
    EXPECT_FALSE(world.views[B].raycaster->Enabled());

    world.manager->SetRaycastEnabled(false);
    world.Open(B);
    EXPECT_EQ(world.Current(), B) << "a switch still happens while input is blocked";
    EXPECT_FALSE(world.views[B].raycaster->Enabled());

    world.manager->SetRaycastEnabled(true);
    EXPECT_TRUE(world.views[B].raycaster->Enabled());
    EXPECT_FALSE(world.views[A].raycaster->Enabled()) << "hidden views stay without input";
    EXPECT_FALSE(world.views[C].raycaster->Enabled());
}

TEST(ViewManagerFailures, FallBackAndReportAsTheyShould) {
    ViewOptions bare;
    // B gets neither a behaviour nor, as a result, an installer, so it can't be entered through
    // its own button and the manager is called directly.
    bare.withBehaviour = false;
    ViewWorld world({ViewOptions{}, bare, ViewOptions{}});
    world.loop.Step();

    {
        Velmo::Engine::LogCapture log;
        world.manager->AskShowView(B, Action::Auto);
        EXPECT_TRUE(
            log.Contains(Velmo::Engine::LogLevel::Warning, "AskForView need a behaviour, calling fallback"));
    }
    EXPECT_EQ(world.Current(), B);
    ASSERT_NE(world.manager->GetPreviousRenderedTexture(), nullptr) << "the fallback captures the old view";
    EXPECT_EQ(world.manager->GetPreviousRenderedTexture()->capturedView, A);
    EXPECT_TRUE(world.views[B].raycaster->Enabled())
        << "a view without a behaviour uses its canvas's raycaster";

    Velmo::Engine::GameObject& foreign = world.scene.CreateObject("foreign");
    // This canvas isn't in the manager's table. The switch then goes to the current view, so B is
    // reported as both entered and left and stays shown.
    world.manager->GoToView(&foreign.AddComponent<Velmo::Engine::Canvas>(), Action::Click, false, false);
    EXPECT_EQ(world.LastChange(), Change(B, B, Action::Click));
    EXPECT_TRUE(Shown(world.views[B]));

    // Indices on both sides of the valid range 0 to 2 give an empty view.
    EXPECT_EQ(world.manager->GetView(-1), VM::View{});
    EXPECT_EQ(world.manager->GetView(3), VM::View{});
    EXPECT_EQ(world.manager->GetViewIndex(*world.views[A].behaviour), A);
    VM::ViewBehaviour stranger;
    EXPECT_EQ(world.manager->GetViewIndex(stranger), -1);
}

TEST(ViewNavigation, AViewWithoutAnInstallerIsStillInjectedAndCanBeShown) {
    ViewOptions plain;
    plain.withInstaller = false;
    ViewWorld world({ViewOptions{}, plain});
    world.loop.Step();
    EXPECT_EQ(world.views[B].behaviour->ViewId(), B);
    // No installer means the open button isn't connected, so the view is asked through its
    // behaviour.
    world.views[B].behaviour->AskShowView(Action::Auto);
    EXPECT_EQ(world.LastChange(), Change(B, A, Action::Auto));
}

TEST(ViewNavigation, SwitchesWithoutActionSendEmptyText) {
    ViewWorld world(ThreeViews());
    world.loop.Step();
    // This overload takes no action, and the change then carries an empty action text, which
    // ToString prints as nothing after the colon.
    world.manager->GoToView(C, false, false);
    EXPECT_EQ(world.LastChange(), (VM::ViewChangeData{C, A, ""}));
    EXPECT_EQ(VM::ToString(world.LastChange()), "ViewIn: 2, ViewOut: 0, Action: ");
}
