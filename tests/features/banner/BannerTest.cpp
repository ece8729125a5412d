// The banner: loaded and shown once, hidden on an error and only loaded again 10 seconds later;
// its height as a share of the screen, from the room reserved for it, a running maximum, and the
// elements moved clear of it.
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/testing/Recorder.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "features/adnetwork/AdNetworkBannerErrorStream.h"
#include "features/adnetwork/AdNetworkBannerLoadedStream.h"
#include "features/adnetwork/AdNetworkBannerShownStream.h"
#include "features/banner/BannerActuallPercentHeightStream.h"
#include "features/banner/BannerCanBeShownStream.h"
#include "features/banner/BannerController.h"
#include "features/banner/BannerEnabledStream.h"
#include "features/banner/api/BannerAnchoredPositionAdd.h"
#include "features/banner/api/BannerOffsetMinAdd.h"
#include "tests/features/adnetwork/ThreadedSdk.h"
#include "ui/widgets/SceneElements.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
namespace Rx = Velmo::Common::Rx;
using Event = ThreadedSdk::Event;

namespace {

// Connects the banner streams and the controller to a fake SDK. A test raises an SDK event and
// then steps the loop, and the effects are read from the counters on sdk or from the height
// stream.
struct BannerWorld {
    BannerWorld() {
        loaded.Init(sdk);
        error.Init(sdk);
        shown.Init(sdk);
        enabled.Init(disposable);
        canBeShown.Init();
        // The height listens to enabled and shown, so both are initialised before it.
        height.Init(enabled, shown, sdk, disposable);
    }
    ~BannerWorld() {
        // The controller lets go of the streams first, then the disposable they share ends their
        // own subscriptions.
        controller.Dispose();
        disposable.Dispose();
    }
    // Kept out of the constructor, so the height and mover tests can run without a controller that
    // loads and hides banners.
    void StartController() {
        controller.Init(enabled, canBeShown, loaded, error, sdk);
        controller.Initialize();
        loop.Step();
    }
    void ShowBanner(int pixels) {
        // The height is set before the event is raised, so whoever reacts to the event reads the
        // new value.
        sdk.bannerHeight = pixels;
        sdk.RaiseFromThread(Event::BannerShown);
        loop.Step();
    }

    Velmo::Engine::ApplicationFocus focus;
    Velmo::Engine::Screen screen;
    Velmo::Engine::FrameLoop loop;
    ThreadedSdk sdk;
    Rx::CompositeDisposable disposable;
    Plugins::AdNetwork::Rx::Streams::Banner::AdNetworkBannerLoadedStream loaded;
    Plugins::AdNetwork::Rx::Streams::Banner::AdNetworkBannerErrorStream error;
    Plugins::AdNetwork::Rx::Streams::Banner::AdNetworkBannerShownStream shown;
    BannerEnabledStream enabled;
    BannerCanBeShownStream canBeShown;
    BannerActuallPercentHeightStream height;
    BannerController controller;
};

TEST(BannerController, HidesAtStartLoadsAndShowsOnceOnTheFirstLoad) {
    BannerWorld world;
    world.StartController();
    // The hide and the first load both happen at the start, before any SDK event.
    EXPECT_EQ(world.sdk.bannerHides, 1);
    EXPECT_EQ(world.sdk.bannerLoads, 1);
    EXPECT_EQ(world.sdk.bannerShows, 0) << "nothing loaded yet";
    world.sdk.RaiseFromThread(Event::BannerLoaded);
    world.loop.StepFrames(2);
    EXPECT_EQ(world.sdk.bannerShows, 1);
    world.sdk.RaiseFromThread(Event::BannerLoaded);
    world.loop.StepFrames(2);
    EXPECT_EQ(world.sdk.bannerShows, 1) << "a refresh does not show it again";
}

TEST(BannerController, AnErrorHidesTheBannerAtOnceAndOnlyLoadsItAgainTenSecondsLater) {
    BannerWorld world;
    world.StartController();
    world.sdk.RaiseFromThread(Event::BannerLoaded);
    world.loop.StepFrames(2);
    // The start has already hidden the banner once, so the error is measured against the count
    // taken here.
    const int hides = world.sdk.bannerHides;
    world.sdk.RaiseFromThread(Event::BannerError, "NO_FILL");
    world.loop.Step();
    EXPECT_EQ(world.sdk.bannerHides, hides + 1);
    // 9.9 seconds after the error there is still the one load from the start. The next 0.2 seconds
    // pass the 10 second mark and bring the second.
    world.loop.Advance(9900ms);
    EXPECT_EQ(world.sdk.bannerLoads, 1);
    world.loop.Advance(200ms);
    EXPECT_EQ(world.sdk.bannerLoads, 2);
    EXPECT_EQ(world.sdk.bannerShows, 1) << "the reload asks for no show";
}

TEST(BannerHeight, TheReservedRoomComesAtOnceBeforeAnyBannerAndTheShareOnlyGrows) {
    // The shares are taken of a screen 1920 pixels high: 120 reserved pixels give 0.0625 and a
    // banner of 150 gives 0.078125. With no room reserved the stream starts at 0.
    const struct {
        int reserved;
        std::vector<float> heights;
    } cases[] = {{120, {120.0F / 1920, 150.0F / 1920}}, {0, {0, 150.0F / 1920}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reserved);
        BannerWorld world;
        world.sdk.bannerReserved = c.reserved;
        Rx::Testing::Recorder<float> heights;
        auto subscription = world.height.Subscribe(heights.AsObserver());
        world.loop.StepFrames(2);
        // A subscriber gets one value without waiting for a banner, and idle frames add no more.
        EXPECT_EQ(heights.Values(), std::vector<float>{c.heights.front()}) << "before any banner";
        world.ShowBanner(150);
        // A banner of 100 pixels is below the maximum of 150 and sends nothing, and the second 150
        // only equals it, so the list ends after two values.
        world.ShowBanner(100);
        world.ShowBanner(150);
        EXPECT_EQ(heights.Values(), c.heights);
        EXPECT_FLOAT_EQ(world.height.GetSize(), 150.0F / 1920) << "GetSize reads the SDK";
        // Ends the subscription while the recorder and the world it connects are both alive.
        subscription.Dispose();
    }
}

TEST(BannerMovers, ABannerOf150PixelsOnA1920PixelScreenLiftsTheElements150UnitsAndNeverBackDown) {
    BannerWorld world;
    Velmo::Engine::Scene scene("banner", world.loop);
    auto& root = scene.CreateObject("Canvas");
    auto& canvas = Velmo::ViewManager::AddCanvas(root);
    // The reference height equals the screen height, so one pixel is one canvas unit and the
    // expected numbers can be read off directly: 150 / 1920 of 1920 units is 150.
    canvas.referenceResolution = {1080, 1920};
    auto& button = root.CreateChild("Button");
    auto& buttonRect = Velmo::ViewManager::AddRect(button, {0, 200}, {300, 100});
    auto& area = root.CreateChild("Area");
    auto& areaRect = Velmo::ViewManager::AddRect(area, {}, {});
    areaRect.Stretch();
    // A stretched area is moved by its lower left offset, where the button is moved by its
    // anchored position.
    areaRect.SetOffsetMin({20, 40});
    auto& lift = button.AddComponent<BannerAnchoredPositionAdd>();
    auto& raise = area.AddComponent<BannerOffsetMinAdd>();
    // The two tools have different types, so the casts to their common base let one loop set them
    // both up.
    for (BaseBannerRectTransformTool* mover : {static_cast<BaseBannerRectTransformTool*>(&lift),
                                               static_cast<BaseBannerRectTransformTool*>(&raise)}) {
        mover->canvasScaler = &canvas;
        mover->Init(world.height);
    }
    world.loop.StepFrames(2);
    EXPECT_FLOAT_EQ(buttonRect.anchoredPosition.y, 200) << "no banner yet";

    world.ShowBanner(150);
    world.loop.Step();
    EXPECT_FLOAT_EQ(buttonRect.anchoredPosition.y, 350);
    // The lift is added to the area's own offset, 40 + 150 = 190. The banner takes room in height
    // only, so x stays at 20.
    EXPECT_FLOAT_EQ(areaRect.OffsetMin().y, 190);
    EXPECT_FLOAT_EQ(areaRect.OffsetMin().x, 20);
    // The smaller banner leaves the elements where they are. The 150 after it must be counted from
    // the button's first position, 200, and not from 350, which would give 500.
    world.ShowBanner(80);
    world.ShowBanner(150);
    world.loop.Step();
    EXPECT_FLOAT_EQ(buttonRect.anchoredPosition.y, 350) << "heights never add up";
    EXPECT_FLOAT_EQ(areaRect.OffsetMin().y, 190);
}

}  // namespace
