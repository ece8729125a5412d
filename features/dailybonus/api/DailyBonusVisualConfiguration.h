// How the steps of the daily bonus cycle look: a colour for past, current and future steps, and
// one icon per step index.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

#include <vector>

struct DailyBonusVisualConfiguration {
    Velmo::Engine::Color currentColor;
    Velmo::Engine::Color pastColor;
    Velmo::Engine::Color futurColor;
    std::vector<Velmo::Engine::Sprite> icons;
};
