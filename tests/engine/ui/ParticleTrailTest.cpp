/*
 * Steps a simulated UI world through fixed frames and reads back which particles and trail points
 * are still alive. The world tests set a component's public fields first and then advance the loop
 * by hand, so expected ages and distances follow from plain arithmetic. Two of them also check
 * that the loop stops asking for frames once nothing is left. The gradient test works on a bare
 * trail without a world.
 */
#include "UiWorld.h"

#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Trail.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Engine::Testing::UiWorld;

TEST(ParticleEmitter, BurstsLiveForTheirLifetimeThenTheLoopRests) {
    UiWorld world;
    auto& emitter = world.AddCanvas("canvas").CreateChild("sparks").AddComponent<ParticleEmitter>();
    emitter.startLifetime = 0.5F;
    emitter.startColor = ParticleColor::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    emitter.Emit(5);
    ASSERT_EQ(emitter.Particles().size(), 5U);
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_FLOAT_EQ(particle.startColor.g, 0);
        // Blending red into blue by t gives r = 1 - t and b = t, so the two add up to 1 whatever t
        // was picked.
        EXPECT_FLOAT_EQ(particle.startColor.r + particle.startColor.b, 1);
    }
    world.loop.Advance(400ms, 100ms);
    EXPECT_EQ(emitter.Particles().size(), 5U);
    // At the default speed of 200 units a second, 0.4 s of flight covers 80 units.
    EXPECT_NEAR(emitter.Particles()[0].position.Length(), 200 * 0.4F, 1e-3F);
    world.loop.Advance(100ms, 100ms);
    EXPECT_TRUE(emitter.Particles().empty());
    world.loop.Step();
    EXPECT_FALSE(world.loop.WantsFrame());
}

TEST(ParticleEmitter, EmitsAtItsRateWhilePlayingAndTheSameWayEachRun) {
    const auto run = [] {
        UiWorld world;
        auto& emitter = world.AddCanvas("canvas").CreateChild("rain").AddComponent<ParticleEmitter>();
        emitter.emissionRate = 10;
        emitter.startLifetime = 5;
        emitter.colorOverLifetime = Gradient(Color::White(), Color::Clear());
        emitter.Play();
        world.loop.Advance(1s, 100ms);
        EXPECT_EQ(emitter.Particles().size(), 10U);
        EXPECT_LT(emitter.ColorOf(emitter.Particles()[0]).a, 1);
        return emitter.Particles()[3].velocity;
    };
    // Two fresh worlds must give the fourth particle exactly the same velocity, so its randomness
    // has to be repeatable.
    EXPECT_EQ(run(), run());
}

TEST(Trail, DropsPointsAsItsObjectMovesAndForgetsThem) {
    UiWorld world;
    GameObject& object = world.AddCanvas("canvas").CreateChild("comet");
    auto& rect = object.AddComponent<RectTransform>();
    auto& trail = object.AddComponent<Trail>();
    trail.time = 0.3F;
    trail.minVertexDistance = 10;
    world.loop.Step(100ms);  // Start
    for (int i = 1; i <= 4; ++i) {
        rect.anchoredPosition = {20.0F * static_cast<float>(i), 0};
        world.loop.Step(100ms);
    }
    rect.anchoredPosition.x += 5;  // too short a move for a point
    world.loop.Step(100ms);
    ASSERT_EQ(trail.Points().size(), 3U);
    EXPECT_EQ(trail.Points().back().position, UiWorld::OnScreen({80, 0}));
    world.loop.Advance(400ms, 100ms);
    EXPECT_TRUE(trail.Points().empty());
    EXPECT_FALSE(world.loop.WantsFrame());
}

TEST(Trail, StartAndEndColoursAreTheEndsOfItsGradient) {
    Trail trail;
    trail.colorGradient = Gradient(
        {{0, Color{1, 0, 0, 1}}, {0.5F, Color{0, 1, 0, 1}}, {1, Color{0, 0, 1, 1}}}, {{0, 1}, {1, 0}});
    trail.SetStartColor({1, 1, 0, 0.5F});
    EXPECT_EQ(trail.StartColor(), (Color{1, 1, 0, 0.5F}));
    EXPECT_EQ(trail.EndColor(), (Color{0, 0, 1, 0}));
    // The alpha keys are now 0.5 at the start and 0 at the end, which gives 0.25 half way, while
    // the green key in the middle stays.
    EXPECT_EQ(trail.colorGradient.Evaluate(0.5F), (Color{0, 1, 0, 0.25F}));
}
