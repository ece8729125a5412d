// The popup waiting queue: which popup a ready space gets, how it is presented, and when the
// game's spaces become ready.
#include "ViewWorld.h"

#include "core/rx/subjects/Subject.h"
#include "engine/log/Log.h"
#include "features/popups/api/GamePopupsInstaller.h"
#include "game/flow/ILevelBeginStream.h"
#include "ui/popups/IPopupSpaceReady.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentPopupStream.h"
#include "ui/popups/IPresentingPopupStream.h"
#include "ui/popups/PresentPopupStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using namespace ViewTesting;
using Popups::PopupData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using LevelStartData = Velmo::Common::LevelDesign::LevelStartData;

namespace {

// View numbers, which index the list that Views() returns, so the two must keep the same order.
// They are not space ids, although 0 and 1 happen to belong to the same screens in both.
constexpr int Splash = 0;
constexpr int Board = 1;
constexpr int PopupsView = 2;

// Stands in for a stream interface whose one operation to implement is Subscribe. Tests emit by
// calling OnNext on the public subject, which reaches the subscribers at once.
template <typename Interface, typename T>
class FakeStream final : public Interface {
public:
    Rx::Disposable Subscribe(Rx::Observer<T> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::Subject<T> subject;
};

// Takes the space before the id, whereas PopupData holds the id first. Popup("bonus", 0, 1, 0) is
// therefore entry 1 of space 0 with priority 0.
PopupData Popup(std::string name, int spaceId, int id, int priority, bool available = true) {
    return PopupData{std::move(name), id, spaceId, priority, available, Action::Click};
}

// Views: the splash (0), the board (1) and the popups view (2), whose entries are two popups in
// space 0 and one in space 1. Spaces are made ready by hand, by the game's readiness streams (fed
// by a fake level-begin stream), or by entering the board (space 1).
enum class Spaces { Manual, Game, ViewBased };

// Builds the views with the popup services installed and records what comes out of them: the
// latest waiting list and the popups presented. A test adds records to the queue, makes a space
// ready in the way its mode allows, and advances the loop through the delay before presentation.
class PopupWorld {
public:
    explicit PopupWorld(Spaces spaces = Spaces::Manual)
        : world(Views(), Splash,
                [this, spaces](ViewWorld& views, di::Container& scene) { Install(views, scene, spaces); }) {
        // The queue sends its whole list on a change, so the copy is replaced, not appended to.
        // The handler holds this object's address, so a PopupWorld has to stay where it was built.
        Queue().Subscribe([this](const std::vector<PopupData>& list) { waiting = list; });
        world.SceneContainer().Resolve<Popups::IPresentingPopupStream>().Subscribe(presenting.AsObserver());
    }

    Popups::IPopupWaitingQueueStream& Queue() {
        return world.SceneContainer().Resolve<Popups::IPopupWaitingQueueStream>();
    }
    // Entries come in creation order: space 0 entry 0, space 0 entry 1, space 1 entry 0.
    std::vector<bool> ActiveEntries() const {
        std::vector<bool> active;
        for (auto* entry : _entries) active.push_back(entry->ActiveSelf());
        return active;
    }
    // Reads the raycaster of whichever view is current, so once the popups view has opened it is
    // that view's input which is tested.
    bool InputBlocked() const { return !world.views[world.Current()].raycaster->Enabled(); }

    FakeStream<Popups::IPopupSpaceReady, int> spaceReady;
    FakeStream<ILevelBeginStream, LevelStartData> levelBegin;

private:
    std::vector<Engine::GameObject*> _entries;
    Popups::PopupsInstaller _base;
    Popups::GamePopupsInstaller _game;

public:
    // Declared after the fakes, the entry list and the installers because its constructor runs
    // Install, which uses them all. The two recorders below may follow it, as they are first used
    // in the constructor's body.
    ViewWorld world;
    std::vector<PopupData> waiting;
    Rx::Testing::Recorder<PopupData> presenting;

private:
    static std::vector<ViewOptions> Views() {
        ViewOptions popups;
        popups.capture = true;
        popups.stackedBack = false;
        popups.simpleBack = true;
        return {ViewOptions{}, ViewOptions{}, popups};
    }

    // Fills in the chosen installer as a scene would, then adds the bindings that the mode needs
    // from outside. View-based mode adds none, because the flag on the installer supplies its
    // readiness.
    void Install(ViewWorld& views, di::Container& scene, Spaces spaces) {
        Popups::PopupsInstaller& installer =
            spaces == Spaces::Game ? static_cast<Popups::PopupsInstaller&>(_game) : _base;
        auto& popupsRoot = *views.views[PopupsView].root;
        installer.popupViewBehaviour = views.views[PopupsView].behaviour;
        installer.spaces.resize(2);
        for (int space = 0; space < 2; ++space) {
            for (int id = 0; id < (space == 0 ? 2 : 1); ++id) {
                auto& entry =
                    popupsRoot.CreateChild("space" + std::to_string(space) + "entry" + std::to_string(id));
                // Entries start inactive, so an active one later shows which popup was presented.
                entry.SetActive(false);
                _entries.push_back(&entry);
                // The place in this list is the popup's id within its space, so the order of
                // creation matters.
                installer.spaces[space].spaces.push_back({&entry, {}});
            }
        }
        installer.useViewAccessSpaceReady = spaces == Spaces::ViewBased;
        // Entering the board makes space 1 ready. The list is filled in every mode but has an
        // effect only with the flag above.
        installer.viewAccesses = {{views.views[Board].behaviour, 1}};
        scene.Install(installer);
        if (spaces == Spaces::Game) {
            // The game's readiness needs both of these: level begins for the board and the intro
            // animation for the splash.
            scene.Bind<ILevelBeginStream>().FromInstance(levelBegin);
            scene.BindInstance(Rx::AnimationData{views.views[Splash].intro, ""}).WithId("SplashAnimation");
        } else if (spaces == Spaces::Manual) {
            scene.Bind<Popups::IPopupSpaceReady>().FromInstance(spaceReady);
        }
    }
};

std::vector<std::string> Names(const std::vector<PopupData>& popups) {
    std::vector<std::string> names;
    for (const auto& popup : popups) names.push_back(popup.name);
    return names;
}

}  // namespace

// Choosing takes three steps: keep the available records of the ready space, take the lowest
// priority number, and settle a tie for the record added last. In the first case C has the lowest
// number, 0, but belongs to space 1, so B with 1 wins over A with 2.
TEST(PopupQueue, AReadySpaceGetsTheAvailablePopupOfLowestPriorityAddedLast) {
    struct Case {
        const char* name;
        std::vector<PopupData> queued;
        int readySpace;
        std::optional<std::string> shown;
        std::vector<std::string> stillWaiting;
    };
    const std::vector<Case> cases = {
        {"lowest priority of the ready space",
         {Popup("A", 0, 0, 2), Popup("B", 0, 1, 1), Popup("C", 1, 0, 0)},
         0,
         "B",
         {"A", "C"}},
        {"equal priorities: the later one", {Popup("A", 0, 0, 1), Popup("B", 0, 1, 1)}, 0, "B", {"A"}},
        {"unavailable is never taken", {Popup("A", 0, 0, 0, false), Popup("B", 0, 1, 5)}, 0, "B", {"A"}},
        {"only unavailable ones", {Popup("A", 0, 0, 0, false)}, 0, std::nullopt, {"A"}},
        {"nothing for this space", {Popup("C", 1, 0, 0)}, 0, std::nullopt, {"C"}},
        {"the other space", {Popup("A", 0, 0, 0), Popup("C", 1, 0, 3)}, 1, "C", {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupWorld popups;
        popups.world.loop.Step();
        for (const auto& popup : c.queued) popups.Queue().Add(popup);

        popups.spaceReady.subject.OnNext(c.readySpace);
        // Checked before any frame runs: the chosen popup leaves the queue as soon as the space is
        // ready, while its view opens only after the delay.
        EXPECT_THAT(Names(popups.waiting), ::testing::ContainerEq(c.stillWaiting));
        // Input is blocked only when a popup was chosen; a ready space with nothing to show leaves
        // it alone.
        EXPECT_EQ(popups.InputBlocked(), c.shown.has_value());
        // Long enough to outlast the 200 milliseconds of blocked input.
        popups.world.loop.Advance(std::chrono::milliseconds(250));

        if (c.shown) {
            ASSERT_EQ(popups.presenting.Values().size(), 1U);
            EXPECT_EQ(popups.presenting.Values()[0].name, *c.shown);
            EXPECT_EQ(popups.world.Current(), PopupsView);
        } else {
            EXPECT_THAT(popups.presenting.Values(), IsEmpty());
            EXPECT_EQ(popups.world.Current(), Splash);
        }
        EXPECT_FALSE(popups.InputBlocked());
    }
}

TEST(PopupQueue, PresentsWithInputBlockedFor200MillisecondsAndShowsOnlyItsEntry) {
    PopupWorld popups;
    popups.world.loop.Step();
    popups.Queue().Add(Popup("bonus", 0, 1, 0));

    popups.spaceReady.subject.OnNext(0);
    EXPECT_TRUE(popups.InputBlocked());
    // The two advances, 190 and then 20, put the checks at 190 and 210 milliseconds, on either
    // side of the 200.
    popups.world.loop.Advance(std::chrono::milliseconds(190));
    EXPECT_TRUE(popups.InputBlocked());
    EXPECT_EQ(popups.world.Current(), Splash);
    EXPECT_THAT(popups.presenting.Values(), IsEmpty());

    popups.world.loop.Advance(std::chrono::milliseconds(20));
    EXPECT_EQ(popups.world.Current(), PopupsView);
    EXPECT_FALSE(popups.InputBlocked());
    // Only the middle entry, id 1 of space 0, is switched on.
    EXPECT_THAT(popups.ActiveEntries(), ElementsAre(false, true, false));
    ASSERT_EQ(popups.presenting.Values().size(), 1U);
    EXPECT_EQ(popups.world.LastChange(), Change(PopupsView, Splash, Action::Click));
    EXPECT_EQ(popups.world.manager->GetPreviousRenderedTexture()->capturedView, Splash)
        << "the popups view shows the screen it covers";
}

// Nothing is queued and no space is made ready, yet the popup appears after the same delay. Space
// 1 with id 0 is the third entry.
TEST(PopupQueue, ShowNowPresentsPastTheQueueAndTheSpaces) {
    PopupWorld popups;
    popups.world.loop.Step();
    popups.world.SceneContainer().Resolve<Popups::IPresentPopupStream>().ShowNow(Popup("now", 1, 0, 7));
    popups.world.loop.Advance(std::chrono::milliseconds(250));
    ASSERT_EQ(popups.presenting.Values().size(), 1U);
    EXPECT_THAT(popups.ActiveEntries(), ElementsAre(false, false, true));
}

// A record counts as a duplicate only when it matches a waiting one in priority too, whereas
// IsSamePopup ignores the priority. Two records of the same popup can therefore wait side by side.
TEST(PopupQueue, ARecordAlreadyWaitingIsRefusedWithAWarning) {
    PopupWorld popups;
    Velmo::Engine::LogCapture log;
    popups.Queue().Add(Popup("A", 0, 0, 1));
    popups.Queue().Add(Popup("A", 0, 0, 1));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("A"));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning,
                             "data name: A, id: 0, spaceId: 0, priority: 1, available: true already in queue "
                             "Popups::PopupWaitingQueueStream"));
    popups.Queue().Add(Popup("A", 0, 0, 2));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("A", "A")) << "another priority is another record";
    EXPECT_TRUE(Popup("A", 0, 0, 1).IsSamePopup(Popup("A", 0, 0, 2)));
}

TEST(PopupQueue, ThePopupsViewGoesBackWithTheDeviceKeyOnceInputIsBack) {
    PopupWorld popups;
    popups.world.loop.Step();
    popups.Queue().Add(Popup("bonus", 0, 0, 0));
    popups.spaceReady.subject.OnNext(0);

    // Pressed during the 200 milliseconds of blocking. The press is dropped, not kept for later:
    // the popups view still opens and stays open until the second press.
    popups.world.PressBackKey();
    popups.world.loop.Advance(std::chrono::milliseconds(100));
    EXPECT_EQ(popups.world.Current(), Splash) << "pressed while input was blocked: ignored";
    popups.world.loop.Advance(std::chrono::milliseconds(150));
    ASSERT_EQ(popups.world.Current(), PopupsView);

    popups.world.PressBackKey();
    popups.world.loop.StepFrames(3);
    EXPECT_EQ(popups.world.Current(), Splash);
    EXPECT_EQ(popups.world.LastChange(), Change(Splash, PopupsView, Action::Back));
}

// The first popup stays queued at about 400 milliseconds and is gone at about 600, so the intro
// animation ends in between. Coming back to the splash later does not wait for it again.
TEST(PopupSpaces, TheFirstSplashEntryWaitsForTheSplashAnimationLaterOnesAFrame) {
    PopupWorld popups(Spaces::Game);
    popups.Queue().Add(Popup("first", 0, 0, 0));
    popups.world.loop.Step();
    EXPECT_TRUE(popups.InputBlocked()) << "input waits for the splash animation";
    popups.world.loop.Advance(std::chrono::milliseconds(400));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("first"));
    popups.world.loop.Advance(std::chrono::milliseconds(200));
    EXPECT_THAT(popups.waiting, IsEmpty()) << "taken once the animation ended";
    popups.world.loop.Advance(std::chrono::milliseconds(250));
    ASSERT_EQ(popups.presenting.Values().size(), 1U);

    // Queued while the popups view is open, so that it is already waiting when the splash is
    // entered again.
    popups.Queue().Add(Popup("second", 0, 1, 0));
    popups.world.views[PopupsView].back->Click();
    ASSERT_EQ(popups.world.Current(), Splash);
    // The view has changed at once, but its space is not ready until the next frame.
    EXPECT_THAT(Names(popups.waiting), ElementsAre("second"));
    popups.world.loop.Step();
    EXPECT_THAT(popups.waiting, IsEmpty()) << "a later entry is ready one frame after the switch";
}

TEST(PopupSpaces, TheBoardIsReady400MillisecondsAfterEachLevelBeginButTheFirst) {
    PopupWorld popups(Spaces::Game);
    // Lets the splash animation and its input block run out while the queue is still empty.
    popups.world.loop.Advance(std::chrono::seconds(1));
    popups.world.Open(Board);
    popups.Queue().Add(Popup("board", 1, 0, 0));

    // The first level begin is passed over: a whole second later the popup is still waiting.
    popups.levelBegin.subject.OnNext(LevelStartData{});
    popups.world.loop.Advance(std::chrono::seconds(1));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("board"));

    popups.levelBegin.subject.OnNext(LevelStartData{});
    // 390 and then 410 milliseconds after the second level begin, on either side of the 400.
    popups.world.loop.Advance(std::chrono::milliseconds(390));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("board"));
    popups.world.loop.Advance(std::chrono::milliseconds(20));
    EXPECT_THAT(popups.waiting, IsEmpty());
}

// A player who leaves the board within the delay (for a video, the settings) is not pulled back:
// the popup waits for the next level begin on the board.
TEST(PopupSpaces, TheBoardIsNotReadyWhenThePlayerHasLeftItWithinTheDelay) {
    PopupWorld popups(Spaces::Game);
    popups.world.loop.Advance(std::chrono::seconds(1));
    popups.world.Open(Board);
    popups.Queue().Add(Popup("board", 1, 0, 0));
    popups.levelBegin.subject.OnNext(LevelStartData{});
    // The first of the two begins is passed over, so the delay runs from the second.
    popups.levelBegin.subject.OnNext(LevelStartData{});
    popups.world.loop.Advance(std::chrono::milliseconds(200));
    // Leaves 200 milliseconds into the delay. The popup belongs to space 1, so the splash becoming
    // ready does not take it either.
    popups.world.Open(Splash);
    popups.world.loop.Advance(std::chrono::seconds(1));
    EXPECT_THAT(Names(popups.waiting), ElementsAre("board"));
    EXPECT_EQ(popups.world.Current(), Splash);

    popups.world.Open(Board);
    // One begin is enough now, because the one that is passed over was used up before the player
    // left.
    popups.levelBegin.subject.OnNext(LevelStartData{});
    popups.world.loop.Advance(std::chrono::milliseconds(410));
    EXPECT_THAT(popups.waiting, IsEmpty());
}

// The space becomes ready at 400 milliseconds with nothing to choose, so at 410 the board still
// takes input and remains the current view.
TEST(PopupSpaces, ABoardReadyWithAnEmptyQueueShowsAndBlocksNothing) {
    PopupWorld popups(Spaces::Game);
    popups.world.loop.Advance(std::chrono::seconds(1));
    popups.world.Open(Board);
    popups.levelBegin.subject.OnNext(LevelStartData{});
    popups.levelBegin.subject.OnNext(LevelStartData{});
    popups.world.loop.Advance(std::chrono::milliseconds(410));
    EXPECT_FALSE(popups.InputBlocked());
    EXPECT_EQ(popups.world.Current(), Board);
    EXPECT_THAT(popups.presenting.Values(), IsEmpty());
}

namespace {

// A queue that another party emptied behind its last list.
class RaceLostQueue final : public Popups::IPopupWaitingQueueStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::vector<PopupData>> observer) override {
        return lists.Subscribe(std::move(observer));
    }
    // Refuses every popup, as a queue does when the record has already been taken, even though the
    // list it sent still contains it.
    bool Consume(const PopupData&) override { return false; }
    void Add(const PopupData&) override {}
    Rx::Subject<std::vector<PopupData>> lists;
};

}  // namespace

// Connects the stream straight to fakes, without a container or views. The list reaches it before
// the space is ready, so A is the popup to choose; Consume then returns false, and nothing may be
// emitted.
TEST(PopupQueue, AChosenPopupThatIsNoLongerWaitingIsNotPresented) {
    Engine::FrameLoop loop;
    FakeStream<Popups::IPopupSpaceReady, int> ready;
    RaceLostQueue queue;
    Popups::PresentPopupStream present;
    present.Init(ready, queue);
    Rx::Testing::Recorder<PopupData> chosen;
    auto subscription = present.Subscribe(chosen.AsObserver());

    queue.lists.OnNext({Popup("A", 0, 0, 0)});
    ready.subject.OnNext(0);
    EXPECT_THAT(chosen.Values(), IsEmpty());
    subscription.Dispose();
}

// Only the board is listed, for space 1. Opening it takes the board's popup one frame later, and
// the splash's popup stays queued even after the player has returned to the splash.
TEST(PopupSpaces, ViewBasedReadinessFollowsTheListedViewsAFrameAfterEntry) {
    PopupWorld popups(Spaces::ViewBased);
    popups.world.loop.Step();
    popups.Queue().Add(Popup("board", 1, 0, 0));
    popups.Queue().Add(Popup("splash", 0, 0, 0));

    popups.world.views[Board].open->Click();
    EXPECT_THAT(Names(popups.waiting), ElementsAre("board", "splash"));
    popups.world.loop.Step();
    EXPECT_THAT(Names(popups.waiting), ElementsAre("splash"));

    popups.world.loop.Advance(std::chrono::milliseconds(250));
    // Goes back through both views, from the popups view to the board and from there to the
    // splash.
    popups.world.Back(PopupsView);
    popups.world.Back(Board);
    popups.world.loop.StepFrames(3);
    EXPECT_EQ(popups.world.Current(), Splash);
    EXPECT_THAT(Names(popups.waiting), ElementsAre("splash")) << "the splash view is not listed";
}
