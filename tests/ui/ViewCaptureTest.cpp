// Screen captures taken at switches, the cross-fade over them, and the intro animations played
// as a view is entered.
#include "ViewWorld.h"

#include "engine/render/ScreenCaptureRenderer.h"
#include "engine/scene/ObjectTag.h"

#include <gtest/gtest.h>

#include <map>

using namespace ViewTesting;

namespace {

// Indices into the views that ViewWorld builds; A is also its default start-up view.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;

// Notes, for each object it was asked about, whether the capture drew it.
class RecordingRenderer final : public Velmo::Engine::IScreenCaptureRenderer {
public:
    // Makes itself the current capture renderer for as long as it lives, so it has to be created
    // before the switch whose capture it should note.
    explicit RecordingRenderer(std::vector<Engine::GameObject*> watched) : _watched(std::move(watched)) {
        SetCurrent(this);
    }
    ~RecordingRenderer() override { SetCurrent(nullptr); }

    // Results are kept by object name, so watched objects need distinct names, and a later capture
    // overwrites an earlier one. Setting rendered stands in for the drawing, and the tests read it
    // back from the captured texture.
    void Render(const Velmo::Engine::ScreenCaptureRequest& request) override {
        for (auto* object : _watched) drawn[object->Name()] = request.Draws(*object);
        request.target.rendered = true;
    }

    std::map<std::string, bool> drawn;

private:
    std::vector<Engine::GameObject*> _watched;
};

// Adds a child with an image that carries the given tag and layer, the two marks by which an
// object can be left out of a capture.
Engine::GameObject& AddTagged(Engine::GameObject& parent, const std::string& name, const std::string& tag,
                              int layer) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Image>();
    object.AddComponent<Velmo::Engine::ObjectTag>(tag, layer);
    return object;
}

}  // namespace

// Objects can be marked by tag or by layer, and both marks count only while the entered view
// filters. The title has neither mark and must be drawn in both cases.
TEST(ScreenCapture, LeavesUncapturedObjectsOutOfTheCaptureOnly) {
    struct Case {
        bool filterUncaptured;
        bool taggedDrawn;
        bool layerDrawn;
    };
    for (const Case c : {Case{true, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(c.filterUncaptured);
        ViewOptions captured;
        captured.capture = true;
        captured.filterUncaptured = c.filterUncaptured;
        // The capture option belongs to B, the view being entered, while the objects hang under A,
        // the view being left and therefore the one captured.
        ViewWorld world({ViewOptions{}, captured});
        auto& tagged =
            AddTagged(*world.views[A].root, "banner", std::string(Velmo::Engine::ObjectTag::Uncaptured), 0);
        auto& layered =
            AddTagged(*world.views[A].root, "overlay", "Untagged", Velmo::Engine::ObjectTag::UncapturedLayer);
        auto& plain = AddTagged(*world.views[A].root, "title", "Untagged", 0);
        RecordingRenderer renderer({&tagged, &layered, &plain});
        world.loop.Step();

        // Read before Open, because the click takes the capture at once and the step inside Open
        // comes after it.
        const auto frame = world.loop.GetScheduler().FrameCount();
        world.Open(B);
        EXPECT_EQ(renderer.drawn["banner"], c.taggedDrawn);
        EXPECT_EQ(renderer.drawn["overlay"], c.layerDrawn);
        EXPECT_TRUE(renderer.drawn["title"]);
        EXPECT_FALSE(tagged.GetComponent<Velmo::Engine::ObjectTag>()->culled) << "visible again right after";

        const auto capture = world.manager->GetPreviousRenderedTexture();
        ASSERT_NE(capture, nullptr);
        EXPECT_TRUE(capture->rendered);
        EXPECT_EQ(capture->capturedView, A);
        EXPECT_EQ(capture->Width(), 1080);
        EXPECT_EQ(capture->Height(), 1920);
        EXPECT_EQ(capture->capturedFrame, frame);
    }
}

TEST(ScreenCapture, ABackStepKeepsThePreviousCaptureWhenTheViewSaysSo) {
    struct Case {
        bool noNewCaptureOnBack;
        int capturedOnBack;
    };
    // Entering B from A captures A, and entering C takes no capture since C has none configured.
    // Going back to B then either keeps the capture of A or takes a new one of C.
    for (const Case c : {Case{true, A}, Case{false, C}}) {
        SCOPED_TRACE(c.noNewCaptureOnBack);
        ViewOptions captured;
        captured.capture = true;
        captured.noNewCaptureOnBack = c.noNewCaptureOnBack;
        ViewWorld world({ViewOptions{}, captured, ViewOptions{}});
        world.loop.Step();
        world.Open(B);
        world.Open(C);

        world.Back(C);
        ASSERT_EQ(world.Current(), B);
        const auto capture = world.manager->GetPreviousRenderedTexture();
        EXPECT_EQ(capture->capturedView, c.capturedOnBack);
        EXPECT_EQ(world.views[B].behaviour->ShownCapture(), capture);
    }
}

TEST(ScreenCapture, ANewCaptureReturnsTheOldTargetToThePool) {
    ViewOptions captured;
    captured.capture = true;
    ViewWorld world({ViewOptions{}, captured, captured});
    world.loop.Step();
    world.Open(B);
    // Entering C gives the first target back to the pool and takes it out again, so the pooled
    // count ends where it was. Both variables then refer to one target, now marked as showing B.
    const auto first = world.manager->GetPreviousRenderedTexture();
    const auto pooled = Velmo::Engine::RenderTexture::PooledCount();
    world.Open(C);
    const auto second = world.manager->GetPreviousRenderedTexture();
    EXPECT_EQ(second, first) << "the released target of the same size is taken again";
    EXPECT_EQ(second->capturedView, B);
    EXPECT_EQ(Velmo::Engine::RenderTexture::PooledCount(), pooled);
}

TEST(CrossFade, FadesTheCaptureFromWhiteToTheViewColour) {
    ViewOptions faded;
    faded.capture = true;
    faded.colorTo = {0.4F, 0.4F, 0.5F, 1};
    faded.duration = 0.5F;
    ViewWorld world({ViewOptions{}, faded});
    world.loop.Step();

    // Clicks without stepping the loop, unlike Open, so the colour is seen before the fade has
    // moved it.
    world.views[B].open->Click();
    Engine::Image& capture = *world.views[B].capture;
    EXPECT_EQ(capture.sprite, world.manager->GetPreviousRenderedTexture()->AsSprite());
    EXPECT_EQ(capture.color, Engine::Color::White());
    // Half of the 0.5 second fade has passed, so red lies strictly between 1 and 0.4. The bounds
    // leave the easing open.
    world.loop.Advance(std::chrono::milliseconds(250));
    EXPECT_LT(capture.color.r, 1.0F);
    EXPECT_GT(capture.color.r, 0.4F);
    // 550 ms in total is past the end of the fade, so the colour must be exactly the target.
    world.loop.Advance(std::chrono::milliseconds(300));
    EXPECT_EQ(capture.color, faded.colorTo);
}

TEST(CrossFade, PlaysTheCaptureAnimationInsteadWhenThereIsOne) {
    ViewOptions animated;
    animated.capture = true;
    animated.captureAnimation = true;
    ViewWorld world({ViewOptions{}, animated});
    world.loop.Step();
    world.Open(B);
    EXPECT_TRUE(world.views[B].captureAnimation->IsPlaying());
    EXPECT_EQ(world.views[B].capture->color, Engine::Color::White()) << "no colour fade";
    // rfind starting at position 0 returns 0 exactly when the name begins with the prefix, which
    // shows that the image holds a captured texture.
    EXPECT_EQ(world.views[B].capture->sprite.name.rfind(Velmo::Engine::RenderTexture::SpritePrefix, 0), 0U);
}

TEST(IntroAnimation, PlaysOnEntryAndJumpsToItsEndOnBackWhenTheViewSaysSo) {
    struct Case {
        bool noIntroAnimationOnBack;
        bool playingAfterBack;
        float poseAfterBack;
    };
    // Skipping the intro on back puts the pose at its end, 1; playing it starts again from 0.
    for (const Case c : {Case{true, false, 1.0F}, Case{false, true, 0.0F}}) {
        SCOPED_TRACE(c.noIntroAnimationOnBack);
        ViewOptions options;
        options.noIntroAnimationOnBack = c.noIntroAnimationOnBack;
        ViewWorld world({options, options});
        world.loop.Step();
        // One second outlasts the intro of IntroLength, so the start-up view's intro is over
        // before the switch.
        world.loop.Advance(std::chrono::seconds(1));
        world.Open(B);
        EXPECT_TRUE(world.views[B].intro->IsPlaying());
        world.loop.Advance(std::chrono::seconds(1));

        // A pose that fits neither case, so the check below can pass only if going back really set
        // it.
        world.views[A].introPose->alpha = 0.3F;
        world.Back(B);
        ASSERT_EQ(world.Current(), A);
        EXPECT_EQ(world.views[A].intro->IsPlaying(), c.playingAfterBack);
        // The tolerance leaves room for the frame that Back runs, in which a playing intro may
        // already have moved a little.
        EXPECT_NEAR(world.views[A].introPose->alpha, c.poseAfterBack, 0.05F);
    }
}
