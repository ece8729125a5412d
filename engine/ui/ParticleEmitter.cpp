/*
 * Simulates particles frame by frame and emits new ones at a steady rate while playing. Animate
 * first moves and removes the existing particles, then advances the cycle and passes the whole
 * births due to Emit. Stop ends only the emission: particles already born live out their time, and
 * IsAlive keeps asking for frames until the last is gone.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmo::Engine {

// The single-gradient modes read gradientMax, at the cycle position for Gradient and at the random
// draw for RandomColor.
Color ParticleColor::Sample(float random, float cycle) const {
    switch (mode) {
        case Mode::Color:
            return colorMax;
        case Mode::Gradient:
            return gradientMax.Evaluate(cycle);
        case Mode::TwoColors:
            return Lerp(colorMin, colorMax, random);
        case Mode::TwoGradients:
            return Lerp(gradientMin.Evaluate(cycle), gradientMax.Evaluate(cycle), random);
        case Mode::RandomColor:
            return gradientMax.Evaluate(random);
    }
    return colorMax;
}

// Calling it while already playing does not restart the cycle.
void ParticleEmitter::Play() {
    if (!_playing) _cycleTime = 0;
    _playing = true;
}

void ParticleEmitter::Stop() {
    _playing = false;
    _pendingEmission = 0;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && _particles.size() < maxParticles; ++i) {
        const float half = std::clamp(spread, 0.0F, 360.0F) / 2;
        // Maps the draw to an angle around 90 degrees, straight up: a spread of 60 gives 60 to 120
        // degrees.
        const float degrees = 90 + (_random.Value() * 2 - 1) * half;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Particle particle;
        particle.velocity = Vector2{std::cos(radians), std::sin(radians)} * startSpeed;
        particle.startColor = startColor.Sample(_random.Value(), CycleFraction());
        particle.size = startSize;
        particle.lifetime = std::max(startLifetime, 0.0F);
        _particles.push_back(particle);
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime) return particle.startColor;
    // A particle without a lifetime counts as fully aged, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Color over = colorOverLifetime->Evaluate(life);
    const Color& start = particle.startColor;
    return {start.r * over.r, start.g * over.g, start.b * over.b, start.a * over.a};
}

void ParticleEmitter::Animate(float deltaSeconds) {
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        particle.velocity.y -= gravity * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;
    _cycleTime += deltaSeconds;
    if (duration > 0 && _cycleTime >= duration) {
        // The frame that ends the cycle emits nothing more.
        if (!looping) return Stop();
        // Keeps the overshoot, so a cycle of 5 seconds reaching 5.2 goes on from 0.2.
        _cycleTime = std::fmod(_cycleTime, duration);
    }
    // Carries the fraction between frames: 30 per second at 60 frames per second adds 0.5 a frame,
    // so one particle is born every second frame.
    _pendingEmission += emissionRate * deltaSeconds;
    const auto births = static_cast<int>(_pendingEmission);
    _pendingEmission -= static_cast<float>(births);
    Emit(births);
}

// Nothing resumes by itself afterwards; Play has to be called again.
void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

}  // namespace Velmo::Engine
