// One theme: the colours of every scene element (indexed by ThemeColor), the sprites, the particle
// start colours and the gradients that themed components pick by index. Every theme has the same
// layout, so a component's index means the same thing in each.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Sprite.h"
#include "game/look/ThemeColor.h"

#include <string>
#include <vector>

namespace Velmo::Theme {

// Sprite slots: the emblem beside the congratulation of a completed level.
enum class ThemeSprite : int { Emblem, Count };
// Particle slots: the celebration burst of a completed level.
enum class ThemeParticles : int { Celebration, Count };
// Gradient slots: the trail behind the tutorial hand.
enum class ThemeGradient : int { GuideTrail, Count };

struct ThemeDefinition {
    std::string name;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Sprite> sprites;
    std::vector<Engine::ParticleColor> particlesColor;
    std::vector<Engine::Gradient> gradients;

    // The named colour; white for a theme that lacks it (never for a loaded one).
    Engine::Color Get(ThemeColor color) const;
    // "theme: <name>".
    std::string ToString() const;

    friend bool operator==(const ThemeDefinition& a, const ThemeDefinition& b) {
        return a.name == b.name && a.colors == b.colors && a.sprites == b.sprites &&
               a.gradients == b.gradients;
    }
};

}  // namespace Velmo::Theme
