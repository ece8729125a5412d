/*
 * Sends pointer and key events through a UiWorld and checks who receives them. Positions are given
 * in canvas units and turned into screen points by OnScreen; a raycast then picks the topmost
 * graphic, and the event goes to a handler on it or on one of its ancestors. The press decides the
 * rest of the gesture: the up, click and drag all depend on what took the down. Handlers write
 * into a shared event log, so the order of events is checked along with their number. The checks
 * come straight after Send or Tap, with no further step needed.
 */
#include "UiWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Engine::Testing::UiWorld;

namespace {

using EventLog = std::vector<std::string>;

// Writes "<object>:<event>" for every pointer event it gets.
class RecordingHandler : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerClickHandler {
public:
    // The log is shared, so handlers on several objects write into one sequence and their relative
    // order can be checked.
    explicit RecordingHandler(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    // The owner's name is read when the event arrives, so one class serves every object in a test.
    void Write(const char* event) { _log->push_back(Owner().Name() + ":" + event); }
    std::shared_ptr<EventLog> _log;
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void OnBeginDrag(PointerEventData&) override { _log->push_back("begin"); }
    void OnDrag(PointerEventData& event) override {
        // The cast drops the fraction of the horizontal movement; the vertical part is not
        // recorded.
        _log->push_back("drag " + std::to_string(int(event.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { _log->push_back("end"); }

private:
    std::shared_ptr<EventLog> _log;
};

// Gives the name of the topmost graphic at a canvas point, or "nothing" when the raycast finds
// none, so a miss can be compared like any other result.
std::string HitName(Vector2 canvasPoint) {
    const auto hit = InputDispatcher::Raycast(UiWorld::OnScreen(canvasPoint));
    return hit ? hit->graphic->Owner().Name() : "nothing";
}

}  // namespace

TEST(Raycast, FindsTheTopmostGraphicThatTakesTouches) {
    struct Case {
        const char* name;
        std::function<void(GameObject& frontCanvas, GameObject& frontImage, GameObject& later)> change;
        const char* hit;
    };
    // Each change removes or alters one layer of the stack built below, and hit names the layer
    // that must then be found at the centre.
    const Case cases[] = {
        {"higher sort order wins", [](GameObject&, GameObject&, GameObject&) {}, "later"},
        {"later sibling is drawn on top",
         [](GameObject&, GameObject&, GameObject& later) { later.SetActive(true); }, "later"},
        {"not a raycast target",
         [](GameObject&, GameObject&, GameObject& later) {
             // The image is still drawn, but the ray passes through it to its sibling underneath.
             later.GetComponent<Image>()->raycastTarget = false;
         },
         "front"},
        {"inactive object", [](GameObject&, GameObject&, GameObject& later) { later.SetActive(false); },
         "front"},
        {"disabled raycaster",
         [](GameObject& canvas, GameObject&, GameObject&) {
             // The raycaster answers for its whole canvas, so both of its images drop out and the
             // canvas behind is hit.
             canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         "back"},
        {"group that lets touches through",
         [](GameObject&, GameObject& image, GameObject& later) {
             // Hides the image on top, so that the one carrying the group is the first the ray
             // meets.
             later.SetActive(false);
             image.AddComponent<CanvasGroup>().blocksRaycasts = false;
         },
         "back"},
        {"group that is not interactable still stops touches",
         [](GameObject&, GameObject& image, GameObject& later) {
             later.SetActive(false);
             // The hit test looks at blocksRaycasts, not at interactable: a greyed-out panel must
             // still cover what lies behind it.
             image.AddComponent<CanvasGroup>().interactable = false;
         },
         "front"},
        {"disabled canvas",
         [](GameObject& canvas, GameObject&, GameObject&) {
             canvas.GetComponent<Canvas>()->SetEnabled(false);
         },
         "back"},
        {"camera of the canvas switched off",
         [](GameObject& canvas, GameObject&, GameObject&) {
             auto& camera = canvas.AddComponent<Camera>();
             // A canvas that names a camera takes touches only while that camera is enabled.
             canvas.GetComponent<Canvas>()->worldCamera = &camera;
             camera.SetEnabled(false);
         },
         "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no change leaks into the next one.
        UiWorld world;
        GameObject& front = world.AddCanvas("front canvas", 5);
        GameObject& back = world.AddCanvas("back canvas", 0);
        UiWorld::AddImage(back, "back", {0, 0}, {300, 300});
        GameObject& frontImage = UiWorld::AddImage(front, "front", {0, 0}, {200, 200});
        // Centred at x 50 and 200 wide, it spans -50 to 150. The tested point 0 therefore lies in
        // all three images, and only the stacking order decides.
        GameObject& later = UiWorld::AddImage(front, "later", {50, 0}, {200, 200});
        c.change(front, frontImage, later);
        EXPECT_EQ(HitName({0, 0}), c.hit);
    }
}

TEST(Raycast, CanvasesOfEqualSortOrderStackInTreeOrder) {
    UiWorld world;
    UiWorld::AddImage(world.AddCanvas("first"), "first", {0, 0}, {100, 100});
    UiWorld::AddImage(world.AddCanvas("second"), "second", {0, 0}, {100, 100});
    EXPECT_EQ(HitName({0, 0}), "second");
    const auto all = InputDispatcher::RaycastAll(UiWorld::OnScreen({0, 0}));
    ASSERT_EQ(all.size(), 2U);
    // RaycastAll lists hits from front to back, so the canvas added first comes last.
    EXPECT_EQ(all[1].graphic->Owner().Name(), "first");
    // The images are 100 wide and end at x 50, so a point at 70 misses both.
    EXPECT_EQ(HitName({70, 0}), "nothing");
}

TEST(Button, ClicksOnATapButNotAfterADragOrOffIt) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // press at the first point, release at the last
        int clicks;
    };
    // The slip of (6, 4) is about 7 units long and still counts as a tap. Going 40 units out
    // starts a drag, and coming back does not bring the click back. The last path ends over
    // another image.
    const Case cases[] = {
        {"tap", {{0, 0}}, 1},
        {"small slip", {{0, 0}, {6, 4}}, 1},
        {"drag beyond the threshold and back", {{0, 0}, {40, 0}, {0, 0}}, 0},
        {"released off the button", {{0, 0}, {300, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld world;
        GameObject& canvas = world.AddCanvas("canvas");
        auto& button = UiWorld::AddImage(canvas, "button", {0, 0}, {200, 100}).AddComponent<Button>();
        UiWorld::AddImage(canvas, "elsewhere", {300, 0}, {100, 100});
        int clicks = 0;
        button.AddClickListener([&clicks] { ++clicks; });
        world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen(c.path.front()))});
        EXPECT_TRUE(button.IsPressed());
        // Starts at 1 because the press has already used the first point. A plain tap has one
        // point and so sends no move.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen(c.path[i]))});
        world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen(c.path.back()))});
        EXPECT_EQ(clicks, c.clicks);
        // The pressed state must end with the release whether or not it was a click.
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST(Button, DoesNotClickWhileNotInteractable) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    // A sibling drawn below the panel, not an ancestor of the button. A touch can get here only if
    // the panel lets it through.
    auto& behind = UiWorld::AddImage(canvas, "behind", {0, 0}, {300, 300}).AddComponent<Button>();
    GameObject& panel = UiWorld::AddImage(canvas, "panel", {0, 0}, {300, 300});
    auto& button = UiWorld::AddImage(panel, "button", {0, 0}, {200, 100}).AddComponent<Button>();
    int clicks = 0;
    button.AddClickListener([&clicks] { ++clicks; });
    // Adding 100 makes a click that leaked to the button behind stand out from the clicks counted
    // by the other listener.
    behind.AddClickListener([&clicks] { clicks += 100; });

    auto& group = panel.AddComponent<CanvasGroup>();
    // The group sits on the parent panel, yet it must switch off the button inside it.
    group.interactable = false;
    world.Tap({0, 0});
    // Click() follows the same rule as a touch and reports the refusal by returning false.
    EXPECT_FALSE(button.Click());
    group.interactable = true;
    button.SetInteractable(false);
    world.Tap({0, 0});
    button.SetInteractable(true);
    button.SetEnabled(false);
    world.Tap({0, 0});
    EXPECT_EQ(clicks, 0) << "the panel still stops the touch from reaching the button behind";

    button.SetEnabled(true);
    world.Tap({0, 0});
    EXPECT_TRUE(button.Click());
    // One click from the tap and one from the direct call.
    EXPECT_EQ(clicks, 2);
}

TEST(Button, ListenersLeaveByTheirConnection) {
    UiWorld world;
    auto& button =
        UiWorld::AddImage(world.AddCanvas("canvas"), "button", {0, 0}, {10, 10}).AddComponent<Button>();
    int first = 0;
    int second = 0;
    Connection connection = button.AddClickListener([&] { ++first; });
    {
        // A ScopedConnection disconnects when it goes out of scope, so this listener hears only
        // the click inside the braces.
        ScopedConnection scoped = button.AddClickListener([&] { ++second; });
        button.Click();
    }
    button.Click();
    // A plain Connection has to be cut by hand. Its listener has heard two clicks by now and must
    // miss the third.
    connection.Disconnect();
    button.Click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(button.ClickListenerCount(), 0U);
}

TEST(InputDispatcher, DownBubblesUpAndTheUpGoesWhereTheDownWent) {
    UiWorld world;
    auto log = std::make_shared<EventLog>();
    GameObject& canvas = world.AddCanvas("canvas");
    GameObject& board = canvas.CreateChild("board");
    // The board has no graphic, so a ray cannot hit it. It takes part only as the parent of the
    // cells.
    board.AddComponent<RectTransform>().sizeDelta = {600, 200};
    GameObject& a = UiWorld::AddImage(board, "a", {-150, 0}, {150, 150});
    GameObject& b = UiWorld::AddImage(board, "b", {0, 0}, {150, 150});
    GameObject& c = UiWorld::AddImage(board, "c", {150, 0}, {150, 150});
    for (GameObject* cell : {&a, &b, &c}) cell->AddComponent<RecordingHandler>(log);
    board.AddComponent<RecordingHandler>(log);
    // Lies on top of cell c and is hit first, but has no handler, so the search goes on to its
    // parent.
    UiWorld::AddImage(c, "icon", {0, 0}, {50, 50});

    world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({-150, 0}))});
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({0, 10}))});
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({150, 0}))});
    world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({150, 0}))});
    // The down stops at the first handler, a, and the board gets none. The board stays entered
    // while the pointer moves between its children, so it has one enter and one exit. The up goes
    // back to a although the pointer is over c, and with press and release on different objects
    // there is no click.
    EXPECT_EQ(*log, (EventLog{"a:enter", "board:enter", "a:down", "a:exit", "b:enter", "b:exit", "c:enter",
                              "a:up", "c:exit", "board:exit"}));

    log->clear();
    world.Tap({150, 0});  // on the icon, which handles nothing: c does
    EXPECT_EQ(*log,
              (EventLog{"c:enter", "board:enter", "c:down", "c:up", "c:click", "c:exit", "board:exit"}));
}

TEST(InputDispatcher, PointersWithoutAPressAreIgnored) {
    UiWorld world;
    auto log = std::make_shared<EventLog>();
    UiWorld::AddImage(world.AddCanvas("canvas"), "cell", {0, 0}, {100, 100})
        .AddComponent<RecordingHandler>(log);
    // Neither event follows a down, so there is no pointer to track and not even an enter is sent.
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({0, 0})),
                InputEvent::PointerUp(0, UiWorld::OnScreen({0, 0}))});
    EXPECT_TRUE(log->empty()) << "the mouse hovering without its button is no finger";
}

TEST(InputDispatcher, DragsBeginBeyondTheThresholdAndTakeThePressAway) {
    UiWorld world;
    auto log = std::make_shared<EventLog>();
    auto drags = std::make_shared<EventLog>();
    GameObject& list = UiWorld::AddImage(world.AddCanvas("canvas"), "list", {0, 0}, {600, 600});
    // The drag handler sits on the parent list while the button takes the press, as in a scrolling
    // list of buttons.
    list.AddComponent<DragRecorder>(drags);
    auto& item = UiWorld::AddImage(list, "item", {0, 0}, {200, 100}).AddComponent<Button>();
    item.Owner().AddComponent<RecordingHandler>(log);
    world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({0, 0}))});
    // Five units stay within the threshold, so the press is still the button's.
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({5, 0}))});
    EXPECT_TRUE(drags->empty());
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({20, 0}))});
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({30, 0}))});
    world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({0, 0}))});
    // The first drag step is measured from the previous move, 20 - 5 = 15, not from the press. The
    // release at 0 lies 30 back from the last move and is reported as a drag before the end.
    EXPECT_EQ(*drags, (EventLog{"begin", "drag 15", "drag 10", "drag -30", "end"}));
    // The item gets its up when the drag begins, and the real release sends no second one.
    EXPECT_EQ(*log, (EventLog{"item:enter", "item:down", "item:up", "item:exit"}))
        << "no click, up at drag start";
    EXPECT_FALSE(item.IsPressed());
}

TEST(InputDispatcher, ForgetsObjectsDestroyedWhilePressed) {
    UiWorld world;
    GameObject& canvas = world.AddCanvas("canvas");
    GameObject& popup = UiWorld::AddImage(canvas, "popup", {0, 0}, {300, 300});
    auto& button = UiWorld::AddImage(popup, "ok", {0, 0}, {200, 100}).AddComponent<Button>();
    int clicks = 0;
    button.AddClickListener([&clicks] { ++clicks; });
    world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({0, 0}))});
    popup.Destroy();
    // Destroy() only marks the object, so without this step the popup would still exist when the
    // release arrives.
    world.loop.Step();  // freed at the end of this frame
    // Takes the same place on the screen, so the release lands on a button that did not see the
    // press.
    auto& again = UiWorld::AddImage(canvas, "again", {0, 0}, {200, 100}).AddComponent<Button>();
    again.AddClickListener([&clicks] { clicks += 10; });
    world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({0, 0}))});
    EXPECT_EQ(clicks, 0) << "a release is a click only over what took the press";
    // The lost press must not leave the pointer stuck: a complete tap afterwards works as usual.
    world.Tap({0, 0});
    EXPECT_EQ(clicks, 10);
}

TEST(InputDispatcher, ANewObjectAtTheAddressOfAFreedOneIsNotTakenForIt) {
    UiWorld world;
    auto log = std::make_shared<EventLog>();
    GameObject& canvas = world.AddCanvas("canvas");
    GameObject& pressed = UiWorld::AddImage(canvas, "pressed", {0, 0}, {200, 100});
    pressed.AddComponent<RecordingHandler>(log);
    world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({0, 0}))});
    // Kept only to compare addresses; it must not be dereferenced once the object is freed.
    const void* freed = &pressed;
    pressed.Destroy();
    world.loop.Step();
    // The allocator usually hands the freed block to the next object of the same size.
    GameObject* reused = nullptr;
    // Candidates that do not match stay alive, so each try gets a different block. After 16 tries
    // the test gives up.
    for (int attempt = 0; attempt < 16 && reused == nullptr; ++attempt) {
        GameObject& candidate = canvas.CreateChild("candidate");
        if (&candidate == freed) reused = &candidate;
    }
    // Without the reused address the checks below would prove nothing, so the test is skipped
    // rather than passed.
    if (reused == nullptr) GTEST_SKIP() << "no object was given the freed address (sanitizer quarantine)";
    auto& rect = reused->AddComponent<RectTransform>();
    rect.sizeDelta = {200, 100};
    reused->AddComponent<Image>();
    reused->AddComponent<RecordingHandler>(log);
    // Removes what the first object wrote, so that only events sent to the new one count.
    log->clear();

    world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({0, 0}))});
    EXPECT_TRUE(log->empty()) << "the new object took no press, so it gets no up, click or exit";
    world.Tap({0, 0});
    EXPECT_EQ(*log, (EventLog{"candidate:enter", "candidate:down", "candidate:up", "candidate:click",
                              "candidate:exit"}));
}

TEST(Slider, JumpsToThePressAndFollowsTheDrag) {
    UiWorld world;
    GameObject& object = UiWorld::AddImage(world.AddCanvas("canvas"), "slider", {0, 0}, {400, 50});
    // The slider is 400 wide around 0, so its values run from x -200 to x 200.
    auto& slider = object.AddComponent<Slider>();
    auto& fill = object.CreateChild("fill").AddComponent<RectTransform>();
    slider.fillRect = &fill;
    slider.SetMaxValue(10);
    std::vector<float> changes;
    slider.AddValueChangedListener([&changes](float value) { changes.push_back(value); });
    // (100 + 200) / 400 = 0.75, which is 7.5 on a scale up to 10.
    world.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({100, 0}))});  // three quarters along
    EXPECT_FLOAT_EQ(slider.Value(), 7.5F);
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({-100, 5}))});
    // Far beyond the left end, so the value is held at the minimum of 0.
    world.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({-900, 5}))});
    world.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({-900, 5}))});
    // Listeners hear changes only: the release at the same place adds no fourth entry. The value
    // 2.5 comes from (-100 + 200) / 400 * 10.
    EXPECT_EQ(changes, (std::vector<float>{7.5F, 2.5F, 0}));
    // The fill's right anchor follows the value as a share of the range, here 0, while its top
    // stays at 1.
    EXPECT_EQ(fill.anchorMax, (Vector2{0, 1}));
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(3.4F);
    // Whole numbers round 3.4 to 3, and the silent setter leaves the list of changes at three.
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(changes.size(), 3U);
}

TEST(Input, TheBackKeyIsDownForOneFrame) {
    UiWorld world;
    world.Send({InputEvent::KeyDown(Key::Escape)});
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // A new frame ends the down edge, but the key is still held, so GetKey stays true until the
    // key goes up.
    world.loop.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    world.Send({InputEvent::KeyUp(Key::Escape)});
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::H));
}

TEST(Input, APollInTheSceneSeesEachPressOnce) {
    struct BackPoller : Component {
        int presses = 0;
        // Polls once a frame, so a press whose down edge lasted two frames would be counted twice.
        void Update() override { presses += Input::GetKeyDown(Key::Escape) ? 1 : 0; }
    };
    UiWorld world;
    auto& poller = world.scene.CreateObject("poller").AddComponent<BackPoller>();
    world.loop.Step();  // Start
    // Down and up arrive together; the press must still be seen although the key is no longer
    // held.
    world.Send({InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape)});
    // Idle frames after the press must not count it again.
    world.loop.StepFrames(3);
    world.Send({InputEvent::KeyDown(Key::Escape)});
    world.Send({InputEvent::KeyDown(Key::Escape)});  // repeats while held count once
    // One press from the quick tap and one from the held key; its repeated down adds nothing.
    EXPECT_EQ(poller.presses, 2);
    world.Send({InputEvent::Quit()});
    EXPECT_TRUE(world.input.QuitRequested());
}
