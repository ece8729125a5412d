// The notification banner: its queue of requests, one at a time in order, and what one request
// shows while it slides in and out.
#include "core/di/Container.h"
#include "core/rx/testing/Recorder.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ingamenotification/IInGameNotificationShowingStream.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"
#include "ui/ingamenotification/InGameNotificationInstaller.h"
#include "ui/ingamenotification/InGameNotificationSceneInstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

namespace Engine = Velmo::Engine;
namespace DI = Velmo::Common::DI;
using namespace InGameNotification;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

const Engine::Sprite Star{"star", {100, 100}, {50, 50}, {}};

// A banner with the containers that drive it: _scene supplies the request stream, and the context
// created from it supplies the showing stream. The members are declared in the order they depend
// on each other, as Build needs the scene and _installer needs the finished banner.
class BannerWorld {
public:
    explicit BannerWorld(Engine::Sprite defaultPicto = Star)
        : banner(InGameNotificationBannerBuilder::Build(scene, {{1080, 1920}, {}, {}, {}, defaultPicto})),
          _installer(banner) {
        _scene.Install<InGameNotificationSceneInstaller>();
        _scene.Build();
        // The context is created on top of the scene container, so that one has to be installed
        // and built first.
        _context = &_installer.CreateContext(_scene);
    }
    // Runs before the members are destroyed, so the container is disposed while the banner, scene
    // and loop still exist.
    ~BannerWorld() { _scene.Dispose(); }

    IInGameNotificationStream& Requests() { return _scene.Resolve<IInGameNotificationStream>(); }
    IInGameNotificationShowingStream& Showing() {
        return _context->Resolve<IInGameNotificationShowingStream>();
    }
    // What the player sees now: the text while the banner's canvas is on, else nothing.
    std::string Shown() const { return banner.canvas->Enabled() ? banner.text->Text() : ""; }
    void Advance(std::chrono::milliseconds time) { loop.Advance(time); }

    Engine::FrameLoop loop;
    Engine::Scene scene{"banner", loop};
    Engine::TweenRunner tweens{loop};
    InGameNotificationBanner banner;

private:
    DI::Container _scene;
    InGameNotificationInstaller _installer;
    DI::Container* _context = nullptr;
};

TEST(InGameNotificationBanner, ThreeRequestsInOneFrameShowOneAfterAnotherFiveSecondsApart) {
    BannerWorld world;
    for (const char* text : {"first", "second", "third"})
        world.Requests().ShowNotification(text, std::nullopt, false);
    std::vector<std::string> shown;
    // Entry i is read at (i + 1) x 0.5 s, so 32 steps cover 16 s. Entry 8 is 4.5 s and entry 10 is
    // 5.5 s; the entries at 5, 10 and 15 s, where one banner gives way to the next, are left
    // unchecked. Entry 31, at 16 s, comes after the third has gone.
    for (int step = 0; step < 32; ++step) {
        world.Advance(500ms);
        shown.push_back(world.Shown());
    }
    // Each shows from its start to 5 s later; the next starts in the frame the previous has gone.
    EXPECT_EQ(shown[0], "first");
    EXPECT_EQ(shown[8], "first");
    EXPECT_EQ(shown[10], "second");
    EXPECT_EQ(shown[18], "second");
    EXPECT_EQ(shown[20], "third");
    EXPECT_EQ(shown[28], "third");
    EXPECT_EQ(shown[31], "");
}

TEST(InGameNotificationBanner, TheBannerSlidesInFromAboveItsAnchorAndBackOut) {
    BannerWorld world;
    auto& root = *world.banner.root;
    // Pivot y 0 puts the banner's bottom edge on its anchor, so it lies above it; 1 puts the top
    // edge there, so it hangs in view.
    EXPECT_FLOAT_EQ(root.pivot.y, 0);
    EXPECT_FALSE(world.banner.canvas->Enabled());
    world.Requests().ShowNotification("hello", std::nullopt, true);
    world.Advance(100ms);
    EXPECT_TRUE(world.banner.canvas->Enabled());
    EXPECT_FLOAT_EQ(root.pivot.y, 0);
    // The readings fall at 0.1, 0.75, 1.25, 4.05 and 5.05 s. The slide in is under way at the
    // second and done at the third; the slide out is over by the fourth, while the canvas stays on
    // until the full 5 s have passed.
    world.Advance(650ms);
    EXPECT_GT(root.pivot.y, 0);
    EXPECT_LT(root.pivot.y, 1);
    world.Advance(500ms);
    EXPECT_FLOAT_EQ(root.pivot.y, 1);
    EXPECT_TRUE(world.banner.checkedIcon->ActiveSelf());
    world.Advance(2800ms);
    EXPECT_FLOAT_EQ(root.pivot.y, 0);
    EXPECT_TRUE(world.banner.canvas->Enabled());
    world.Advance(1000ms);
    EXPECT_FALSE(world.banner.canvas->Enabled());
}

TEST(InGameNotificationBanner, TheShowingStreamReportsEachBannerAndReplaysItsHistory) {
    BannerWorld world;
    world.Requests().ShowNotification("one", std::nullopt, false);
    // Just past the 5 s of the first banner, so its end is reported before the second request
    // comes.
    world.Advance(5100ms);
    world.Requests().ShowNotification("two", std::nullopt, false);
    world.Advance(100ms);
    EXPECT_EQ(world.Shown(), "two");
    std::vector<bool> history;
    // Subscribes after all three changes, so the whole history has to come from the replay.
    world.Showing().Subscribe([&history](bool showing) { history.push_back(showing); });
    EXPECT_THAT(history, ElementsAre(true, false, true));
}

TEST(InGameNotificationBanner, PictureAndTextShowOnlyWhenTheyHaveSomethingToShow) {
    struct Case {
        const char* name;
        Engine::Sprite defaultPicto;
        std::optional<Engine::Sprite> picto;
        std::string text;
        bool pictoShown;
        bool textShown;
        Engine::HorizontalAlignment alignment;
    };
    const Engine::Sprite credit{"credit", {120, 120}, {60, 60}, {}};
    const std::vector<Case> cases{
        {"picture only", Star, credit, "", true, false, Engine::HorizontalAlignment::Left},
        {"default picture", Star, std::nullopt, "text", true, true, Engine::HorizontalAlignment::Left},
        {"no picture at all", {}, std::nullopt, "text", false, true, Engine::HorizontalAlignment::Justified},
    };
    for (const auto& c : cases) {
        BannerWorld world(c.defaultPicto);
        // The picture scale of 2 makes the text start at 240 or beyond for credit and 200 for
        // Star.
        world.Requests().ShowNotification(c.text, c.picto, false, {2, 2, 1});
        world.Advance(100ms);
        EXPECT_EQ(world.banner.picto->Enabled(), c.pictoShown) << c.name;
        EXPECT_EQ(world.banner.text->Enabled(), c.textShown) << c.name;
        EXPECT_EQ(world.banner.text->horizontalAlignment, c.alignment) << c.name;
        // With no picture there is no sprite or text offset to compare.
        if (!c.pictoShown) continue;
        // A picture sent with the request wins over the default.
        const auto& sprite = c.picto ? *c.picto : c.defaultPicto;
        EXPECT_EQ(world.banner.picto->sprite, sprite) << c.name;
        // The text starts past the picture at its scale.
        const auto* textRect = world.banner.text->Owner().GetComponent<Engine::RectTransform>();
        EXPECT_GE(textRect->OffsetMin().x, sprite.size.x * 2) << c.name;
    }
}

}  // namespace
