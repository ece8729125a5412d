// A simple particle system: particles born at the emitter's pivot with a start colour, speed,
// size and lifetime, moving in a random direction within a spread, fading by an optional colour
// over lifetime. Positions are canvas units in the emitter's rectangle space. It emits
// continuously while playing, or in bursts by Emit; draws come from its own seeded generator,
// never the shared one that boards are made from.
#pragma once

#include "engine/math/Gradient.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Velmo::Engine {

// A start colour: one colour, a gradient sampled along the emitter's cycle, a random blend of two
// colours or of two gradients, or a random point of a gradient.
struct ParticleColor {
    enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

    Mode mode = Mode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    Gradient gradientMin;
    Gradient gradientMax;

    static ParticleColor Constant(Color color) { return {Mode::Color, color, color, {}, {}}; }
    static ParticleColor FromGradient(Gradient gradient) {
        return {Mode::Gradient, {}, {}, gradient, gradient};
    }
    static ParticleColor Between(Color a, Color b) { return {Mode::TwoColors, a, b, {}, {}}; }
    static ParticleColor Between(Gradient a, Gradient b) { return {Mode::TwoGradients, {}, {}, a, b}; }
    static ParticleColor RandomIn(Gradient gradient) {
        return {Mode::RandomColor, {}, {}, gradient, gradient};
    }

    // The colour for a draw `random` in [0, 1) at `cycle`, the fraction of the emitter's cycle.
    Color Sample(float random, float cycle) const;
    // The single colour it stands for: the constant, or the maximum colour.
    Color MainColor() const { return colorMax; }
};

struct Particle {
    Vector2 position;
    Vector2 velocity;
    Color startColor;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleEmitter : public Component {
public:
    ParticleColor startColor;
    std::optional<Gradient> colorOverLifetime;
    float startLifetime = 1;
    float startSpeed = 200;
    float startSize = 20;
    // Particles per second while playing.
    float emissionRate = 0;
    // Degrees around straight up that directions are drawn from; 360 is every direction.
    float spread = 360;
    // Canvas units per second squared, downwards.
    float gravity = 0;
    // Seconds of one emission cycle; without looping it stops playing after one.
    float duration = 5;
    bool looping = true;
    std::size_t maxParticles = 1000;

    explicit ParticleEmitter(std::int32_t seed = 1) : _random(seed) {}

    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    // Births `count` particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;

protected:
    void Animate(float deltaSeconds) override;
    bool WantsFrames() const override { return IsAlive(); }
    void OnDisable() override;

private:
    float CycleFraction() const { return duration > 0 ? _cycleTime / duration : 0; }

    Random _random;
    std::vector<Particle> _particles;
    float _cycleTime = 0;
    float _pendingEmission = 0;
    bool _playing = false;
};

}  // namespace Velmo::Engine
