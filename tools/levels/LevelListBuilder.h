// Builds the shipped level assets from the design plans: screens seeds for every item, keeps
// the first accepted ones in seed order whose puzzle (holes and start) is new, and lays them out
// along each plan's schedule. The result depends on the plans only, not on the thread count.
#pragma once

#include "game/levels/LevelAssetSet.h"
#include "tools/levels/DesignPlan.h"

#include <functional>
#include <string>

class LevelListBuilder {
public:
    using Report = std::function<void(const std::string&)>;

    // Throws std::runtime_error when an item's seed span holds too few accepted seeds.
    static Velmo::Common::LevelDesign::LevelAssetSet Build(const DesignPlan& main, const DesignPlan& daily,
                                                           int threads, const Report& report);
};
