// LoadGame on small hand-built scenes, for the layouts the game's own loading scene does not have.
#include "StartupWorld.h"
#include "core/rx/subjects/Subject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "features/startup/api/LoadGame.h"
#include "ui/widgets/IClickStreamButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Engine;
using StartupTest::StartupWorld;
using ::testing::Each;
using ::testing::ElementsAre;

namespace Rx = Velmo::Common::Rx;

namespace {

constexpr const char* PanelClip = "show";

// A button whose click counts only when its own stream says so, as a button that first plays an
// animation does.
class DelayedButton final : public Button, public IClickStreamButton {
public:
    Rx::Observable<Rx::Unit> OnClickAsObservable() override { return Rx::From(clicks); }
    Rx::Subject<Rx::Unit> clicks;
};

// With the defaults the scene has no splash but a complete consent panel and a filled bar, so each
// test names only the part it changes.
struct SceneSetup {
    bool splash = false;
    bool consentAnimation = true;
    bool buttons = true;
    ImageType barType = ImageType::Filled;
};

// What a hand-built loading scene holds.
struct Built {
    Image* bar = nullptr;
    AnimationPlayer* panel = nullptr;
    DelayedButton* accept = nullptr;
};

// Setup is captured by value, so a temporary is fine, but built is captured by reference and must
// outlive the scene's build. The build has run when Load returns, since callers use the pointers
// in built straight away.
void RegisterScene(StartupWorld& w, SceneSetup setup, Built& built) {
    w.scenes.Register(0, "Loading", [&w, setup, &built](Scene& scene) {
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        LoadGame::Fields fields;
        fields.canvasRaycaster = &canvas.AddComponent<GraphicRaycaster>();
        built.bar = &canvas.CreateChild("bar").AddComponent<Image>();
        built.bar->type = setup.barType;
        fields.progression = built.bar;
        if (setup.splash) {
            auto& splash = canvas.CreateChild("splash").AddComponent<AnimationPlayer>();
            splash.AddClip({"splash", 0.5F, WrapMode::Once, {}});
            fields.animations = &splash;
        }
        GameObject& panel = canvas.CreateChild("panel");
        built.panel = &panel.AddComponent<AnimationPlayer>();
        built.panel->AddClip({PanelClip, 0.2F, WrapMode::Once, {}});
        // The panel, its clip and the accept button exist in every setup. The switches only decide
        // whether LoadGame is told about them.
        if (setup.consentAnimation) fields.gdprAnimation = {built.panel, PanelClip};
        built.accept = &panel.CreateChild("accept").AddComponent<DelayedButton>();
        if (setup.buttons) fields.gdprActivate = {built.accept};
        // LoadGame is added last, once the fields are complete, because they are moved into it
        // here.
        canvas.AddComponent<LoadGame>(std::move(fields), w.services);
    });
    w.scenes.Load(0);
}

}  // namespace

TEST(LoadGame, WithoutASplashTheConsentPanelAppearsAtOnce) {
    StartupWorld w;
    Built built;
    RegisterScene(w, {}, built);
    w.loop.Step();
    EXPECT_TRUE(built.panel->IsPlaying(PanelClip));
}

TEST(LoadGame, ASplashComesFirst) {
    StartupWorld w;
    Built built;
    RegisterScene(w, {.splash = true}, built);
    // Twenty frames must still lie within the 0.5 second splash, and at most 30 more may pass
    // before the panel plays.
    w.loop.StepFrames(20);
    EXPECT_FALSE(built.panel->IsPlaying(PanelClip));
    EXPECT_TRUE(w.StepUntil([&] { return built.panel->IsPlaying(PanelClip); }, 30));
}

TEST(LoadGame, AButtonWithItsOwnClickStreamCountsWhenThatStreamFires) {
    StartupWorld w;
    Built built;
    RegisterScene(w, {}, built);
    // This gives the 0.2 second panel clip time to end, so a missing answer below is down to the
    // button's stream and not to a panel that is still opening.
    w.loop.StepFrames(20);
    built.accept->Click();
    w.loop.StepFrames(3);
    EXPECT_FALSE(w.settings.HasKey("GdprState"));
    built.accept->clicks.OnNext(Rx::Unit{});
    // No frame is stepped after OnNext, so the answer has to be saved within that call.
    EXPECT_EQ(w.settings.Saved().Get<int>("GdprState", 0), 1);
    EXPECT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
}

TEST(LoadGame, ABarThatIsNotAFilledImageIsLeftAlone) {
    // The filled bar is the control run: it shows that the probe below does see a
    // LoadingBarBehaviour when one is attached.
    for (const ImageType type : {ImageType::Simple, ImageType::Filled}) {
        SCOPED_TRACE(type == ImageType::Filled ? "filled" : "simple");
        StartupWorld w;
        // A stored GUID marks a player from before consent, so the load starts without waiting for
        // an answer.
        w.settings.SetString("GUID", "0d9c8b7a");
        Built built;
        RegisterScene(w, {.barType = type}, built);
        built.bar->fillAmount = 0.4F;
        std::vector<float> progress;
        std::vector<float> fills;
        // The hook runs at the start of each of the four build steps, so it sees the progress of
        // the steps already finished: 0, 1/4, 2/4 and 3/4. No step starts after the last one,
        // which is why 1 is not expected.
        w.duringBuild = [&] {
            if (const auto* shown = built.bar->Owner().GetComponent<LoadingBarBehaviour>())
                progress.push_back(shown->Progress());
            fills.push_back(built.bar->fillAmount);
        };
        ASSERT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
        if (type == ImageType::Filled) {
            EXPECT_THAT(progress, ElementsAre(0.0F, 0.25F, 0.5F, 0.75F));
        } else {
            EXPECT_TRUE(progress.empty());
            EXPECT_THAT(fills, Each(0.4F));
        }
    }
}

TEST(LoadGame, ConsentIsNotAskedWithoutAPanelAnimationOrWithoutButtons) {
    for (const SceneSetup setup : {SceneSetup{.consentAnimation = false}, SceneSetup{.buttons = false}}) {
        SCOPED_TRACE(setup.buttons ? "no animation" : "no buttons");
        StartupWorld w;
        Built built;
        LogCapture log;
        RegisterScene(w, setup, built);
        ASSERT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
        // The game scene is reached without an answer, and none is made up: the key stays absent.
        EXPECT_FALSE(w.settings.HasKey("GdprState"));
        // The comparison works both ways: the warning must appear when the buttons are missing and
        // must not appear when only the animation is.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "The consent panel has no buttons"), !setup.buttons);
    }
}
