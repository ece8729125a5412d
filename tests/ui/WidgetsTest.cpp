// Slide toggles, snapping sliders, progress bars and the sprite-pivot operation, driven through
// real pointer events where the player would touch them.
#include "core/rx/testing/Recorder.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/FilledProgressBarPartBehavior.h"
#include "ui/widgets/ImprovedSlider.h"
#include "ui/widgets/ImprovedToggle.h"
#include "ui/widgets/ProgressBarBehaviour.h"
#include "ui/widgets/RectTransformAnchorMaxProgressBarPartBehavior.h"
#include "ui/widgets/UIExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace Velmo::Engine;
namespace Rx = Velmo::Common::Rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The track spans screen x 40 to 1040 at y 960, so a value v sits at x = 40 + 1000 v.
constexpr float TrackLeft = 40;
constexpr float TrackWidth = 1000;
// In seconds; shorter than the 300 ms of Settle, so a snap has finished by the time Settle
// returns.
constexpr float SnapTime = 0.2F;

// Takes a fraction of the track, not a slider value: At(0.6) is x 640, which is 60 on a slider
// with a maximum of 100.
Vector2 At(float value) {
    return {TrackLeft + TrackWidth * value, 960};
}

// One slider on a canvas, worked by pointer events alone. Tests add the widget they examine to the
// track, beside the slider.
struct SliderWorld {
    Screen screen;
    FrameLoop loop;
    InputSystem input{loop};
    Scene scene{"widgets", loop};
    Slider* slider = nullptr;
    GameObject* track = nullptr;

    explicit SliderWorld(float maxValue) {
        auto& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        track = &canvas.CreateChild("track");
        track->AddComponent<RectTransform>().sizeDelta = {TrackWidth, 100};
        track->AddComponent<Image>();
        auto& knob = track->CreateChild("knob");
        knob.AddComponent<RectTransform>().sizeDelta = {60, 0};
        knob.AddComponent<Image>();
        slider = &track->AddComponent<Slider>();
        slider->handleRect = knob.GetComponent<RectTransform>();
        slider->SetMaxValue(maxValue);
    }

    // Events passed in one call share a frame; separate calls put them in separate frames.
    void Send(std::initializer_list<InputEvent> events) {
        for (const auto& event : events) input.Enqueue(event);
        loop.Step();
    }
    // Presses at `from`, moves through `path` one frame each and lifts with the last move.
    void Drag(float from, std::initializer_list<float> path) {
        // The path needs at least one point, because the last one is read with back(). Drag(0,
        // {0.8, 0.49}) takes three frames: press at 0, move to 0.8, then move to 0.49 and lift.
        Send({InputEvent::PointerDown(0, At(from))});
        std::vector<float> points(path);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) Send({InputEvent::PointerMove(0, At(points[i]))});
        Send({InputEvent::PointerMove(0, At(points.back())), InputEvent::PointerUp(0, At(points.back()))});
    }
    void Tap(float at) {
        // Press and release fall in separate frames, with no movement between them.
        Send({InputEvent::PointerDown(0, At(at))});
        Send({InputEvent::PointerUp(0, At(at))});
    }
    void Settle() { loop.Advance(std::chrono::milliseconds(300)); }
};

// Adds a toggle to a slider that runs from 0 to 1, and records what the toggle announces from
// before its first frame, so an unwanted message at the start would show up too.
struct ToggleWorld : SliderWorld {
    ImprovedToggle* toggle = nullptr;
    Image* offBackground = nullptr;
    Rx::Testing::Recorder<bool> messages;

    ToggleWorld() : SliderWorld(1) {
        auto& background = track->CreateChild("onBackground");
        background.AddComponent<RectTransform>();
        offBackground = &background.AddComponent<Image>();
        // This image is a child of the track added after the knob; as a raycast target it could
        // take the pointer events meant for the slider.
        offBackground->raycastTarget = false;
        ImprovedToggle::Settings settings;
        settings.slider = slider;
        settings.rightBackground = offBackground;
        settings.snapTime = SnapTime;
        toggle = &track->AddComponent<ImprovedToggle>(settings);
        toggle->AsObservable().Subscribe(messages.AsObserver());
        loop.Step();
    }
};

}  // namespace

TEST(ImprovedToggle, ATapAtTheMinEndAnnouncesTheMaxEndAtOnceThenSlidesThere) {
    ToggleWorld world;
    world.Send({InputEvent::PointerDown(0, At(0))});
    world.Send({InputEvent::PointerUp(0, At(0))});
    // The message comes on release and names the end the knob is heading for, so a listener need
    // not wait for the slide.
    EXPECT_THAT(world.messages.Values(), ElementsAre(true));
    EXPECT_LT(world.slider->Value(), 0.01F) << "the knob has not moved yet";

    // Half of the 0.2 s slide. The bounds are wide so that the check does not depend on the exact
    // easing.
    world.loop.Advance(std::chrono::milliseconds(100));
    EXPECT_GT(world.slider->Value(), 0.2F);
    EXPECT_LT(world.slider->Value(), 0.8F);
    // 250 ms in all, past the end of the slide, so the knob must sit exactly on the end.
    world.loop.Advance(std::chrono::milliseconds(150));
    EXPECT_EQ(world.slider->Value(), 1.0F);
    EXPECT_NEAR(world.offBackground->color.a, 0, 1e-6) << "the off background has faded out";
    // Arriving announces nothing more: there is still just the one message.
    EXPECT_THAT(world.messages.Values(), ElementsAre(true));
}

TEST(ImprovedToggle, ADragSettlesOnTheNearerEndAndAShortOneCountsAsATap) {
    struct Case {
        const char* name;
        std::initializer_list<float> path;
        bool message;
        float settled;
    };
    // The last case tells the two rules apart. Released at 0.2, the knob is nearer to 0, so
    // settling on the nearer end would give false; counted as a tap, it flips to 1. In the first
    // case the knob goes out to 0.8 and returns to 0.49, which is too much movement for a tap, so
    // the nearer end decides.
    const Case cases[] = {
        {"dragged far, released just left of the middle", {0.8F, 0.49F}, false, 0},
        {"dragged far, released right of the middle", {0.3F, 0.6F}, true, 1},
        {"moved 0.2 in all: a tap flips it", {0.1F, 0.2F}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the knob starts at 0 and no earlier message is on record.
        ToggleWorld world;
        world.Drag(0, c.path);
        // Checked before settling, because a drag too is announced on release and not on arrival.
        EXPECT_THAT(world.messages.Values(), ElementsAre(c.message));
        world.Settle();
        EXPECT_EQ(world.slider->Value(), c.settled);
    }
}

TEST(ImprovedToggle, SetSelectedPlacesTheKnobSilentlyAndTheNextTapFlipsFromThere) {
    ToggleWorld world;
    world.toggle->SetSelected(true);
    // No frame has run since the call: the knob is placed at once, without a slide.
    EXPECT_EQ(world.slider->Value(), 1.0F);
    EXPECT_NEAR(world.offBackground->color.a, 0, 1e-6);
    EXPECT_THAT(world.messages.Values(), IsEmpty());

    // The knob now sits at the right end, x 1040, so that is where the tap lands.
    world.Tap(1);
    world.Settle();
    EXPECT_THAT(world.messages.Values(), ElementsAre(false));
    EXPECT_EQ(world.slider->Value(), 0.0F);
}

TEST(ImprovedSlider, SnapsADragToTheNearestStepAndSendsATapToTheFarEnd) {
    struct Case {
        const char* name;
        float releasedAt;
        bool tap;
        float settled;
        const char* label;
    };
    // A snapping percentage of 0.25 on a maximum of 100 puts the steps at 0, 25, 50, 75 and 100.
    // Released at 60 the nearest is 50, and at 70 it is 75. The tap lands at 0 yet ends at 100, so
    // it follows a rule of its own.
    const Case cases[] = {
        {"0.6 is 0.1 past a step: back to 0.5", 0.6F, false, 50, "Volume 50%"},
        {"0.7 is 0.05 short of a step: on to 0.75", 0.7F, false, 75, "Volume 75%"},
        {"a tap goes to the maximum", 0, true, 100, "Volume 100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderWorld world(100);
        auto& label = world.track->CreateChild("value").AddComponent<Label>();
        auto& snapping = world.track->AddComponent<ImprovedSlider>();
        // The fields are filled in before the first frame, so the widget never runs a frame
        // without its slider or label.
        snapping.slider = world.slider;
        snapping.currentValueLabel = &label;
        snapping.currentValuePrefix = "Volume ";
        snapping.currentValueSuffix = "%";
        snapping.snappingPercentage = 0.25F;
        snapping.snapTime = SnapTime;
        world.loop.Step();

        if (c.tap) {
            world.Tap(0);
        } else {
            world.Drag(0, {0.3F, c.releasedAt});
        }
        world.Settle();
        EXPECT_FLOAT_EQ(world.slider->Value(), c.settled);
        EXPECT_EQ(label.Text(), c.label);
    }
}

TEST(ProgressBar, MapsTheProgressionIntoTheVisibleRangeOnlyStrictlyBetweenTheEnds) {
    struct Case {
        float progression;
        float current;
    };
    // Between the ends the visible range 0.1 to 0.9 applies: 0.25 becomes 0.1 + 0.25 * 0.8 = 0.3.
    // At or beyond an end the range is passed over, so 0 and -2 show a bar that is quite empty,
    // and 1 and 3 one that is quite full.
    const Case cases[] = {{0.5F, 0.5F}, {0.25F, 0.3F}, {0, 0}, {-2, 0}, {1, 1}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progression);
        FrameLoop loop;
        Scene scene("bar", loop);
        auto& current = scene.CreateObject("current");
        auto& currentRect = current.AddComponent<RectTransform>();
        auto& currentPart = current.AddComponent<RectTransformAnchorMaxProgressBarPartBehavior>();
        auto& opposite = scene.CreateObject("opposite");
        auto& oppositeRect = opposite.AddComponent<RectTransform>();
        auto& oppositePart = opposite.AddComponent<RectTransformAnchorMaxProgressBarPartBehavior>();
        auto& bar = scene.CreateObject("bar").AddComponent<ProgressBarBehaviour>(
            ProgressBarBehaviour::Settings{0, 0.1F, 0.9F, {&currentPart}, {&oppositePart}});

        bar.SetProgression(c.progression);
        // The progression reads back as it was set, even -2 or 3; only what is shown is limited.
        EXPECT_EQ(bar.Progression(), c.progression);
        EXPECT_FLOAT_EQ(currentRect.anchorMax.x, c.current);
        // The opposite part gets the remainder: 0.7 when the current part is at 0.3.
        EXPECT_FLOAT_EQ(oppositeRect.anchorMax.x, 1 - c.current);
        EXPECT_EQ(currentRect.anchorMax.y, 1.0F);
    }
}

TEST(ProgressBar, AFilledPartIsDisabledWhenEmptyNotMerelyEmpty) {
    FrameLoop loop;
    Scene scene("bar", loop);
    auto& gauge = scene.CreateObject("gauge");
    gauge.AddComponent<RectTransform>();
    auto& image = gauge.AddComponent<Image>();
    image.type = ImageType::Filled;
    auto& part = gauge.AddComponent<FilledProgressBarPartBehavior>();
    auto& bar = scene.CreateObject("bar").AddComponent<ProgressBarBehaviour>(
        ProgressBarBehaviour::Settings{0, 0, 1, {&part}, {}});

    // Zero switches the image off altogether, so the next call has to switch it on again as well
    // as fill it.
    bar.SetProgression(0);
    EXPECT_FALSE(image.Enabled());
    bar.SetProgression(0.3F);
    EXPECT_TRUE(image.Enabled());
    EXPECT_FLOAT_EQ(image.fillAmount, 0.3F);
}

TEST(UIExtension, PutsThePivotOnTheSpritesOwnPivotPoint) {
    FrameLoop loop;
    Scene scene("pivot", loop);
    auto& object = scene.CreateObject("icon");
    auto& rect = object.AddComponent<RectTransform>();
    auto& image = object.AddComponent<Image>();
    // The sprite's pivot is in pixels and the rect's is a fraction of its size: 30 / 120 and 60 /
    // 240 both give 0.25.
    image.sprite = Sprite{"chest", {120, 240}, {30, 60}, {}};
    image.SetNativeSize();

    UIExtension::SetNativeSpritePivot(image);
    EXPECT_EQ(rect.pivot, (Vector2{0.25F, 0.25F}));

    // With no width there is nothing to divide by, so the pivot must stay as it is and a warning
    // is logged. It is first moved off 0.25, or an unchanged pivot could not be told from one set
    // again.
    rect.sizeDelta = {0, 240};
    rect.pivot = {0.5F, 0.5F};
    LogCapture log;
    UIExtension::SetNativeSpritePivot(image);
    EXPECT_EQ(rect.pivot, (Vector2{0.5F, 0.5F}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no size"));
}
