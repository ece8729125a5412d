// What the build writes for one level list: its design items and which item each level uses.
#pragma once

#include "game/levels/GameDesignDefinition.h"

#include <cstdint>
#include <vector>

struct DesignPlan {
    static constexpr std::int32_t SeedSpan = 100'000'000;

    std::vector<Velmo::Common::LevelDesign::GameDesignDefinition::Item> items;
    // The difficulty index of every level, in list order.
    std::vector<std::int32_t> schedule;
    // Seeds of item k are screened upwards from seedBases[k], below seedBases[k] + SeedSpan.
    std::vector<std::int32_t> seedBases;
};
