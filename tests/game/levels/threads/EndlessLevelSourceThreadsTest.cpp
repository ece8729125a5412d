/*
 * Runs EndlessLevelSource, which makes levels past the shipped list on a worker thread, against
 * the real level assets. Prefetch queues work and LevelAt hands out the result, which must equal a
 * direct call of EndlessLevels::Generate.
 */
#include "game/levels/EndlessLevelSource.h"

#include "game/levels/EndlessLevels.h"
#include "game/levels/LevelAssetSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

using namespace Velmo::Common::LevelDesign;

TEST(EndlessLevelSource, HandsOutTheGeneratedLevelsAndLeavesWithWorkQueued) {
    LevelAssetSet assets;
    std::string error;
    ASSERT_TRUE(assets.Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "levels", error)) << error;
    // Shipped levels have the indexes 0 to length - 1, so this is the first generated one.
    const auto length = static_cast<std::int32_t>(assets.main.levels.size());

    EndlessLevelSource source(assets.main, assets.mainDefinition, 2);
    EXPECT_FALSE(source.LevelAt(3)) << "a shipped level";
    EXPECT_EQ(source.LevelAt(length), EndlessLevels::Generate(assets.main, assets.mainDefinition, length, 2));
    // The worker is still screening the levels ahead when the source goes.
    source.Prefetch(length + 2);
}

TEST(EndlessLevelSource, ALevelPastTheGeneratedOnesIsNoneAtOnce) {
    LevelAssetSet assets;
    std::string error;
    ASSERT_TRUE(assets.Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "levels", error)) << error;
    const auto length = static_cast<std::int32_t>(assets.main.levels.size());

    EndlessLevelSource source(assets.main, assets.mainDefinition, 1);
    // Near the top of the range the lookahead would wrap and queue nothing to wait for.
    for (const std::int32_t index :
         {std::numeric_limits<std::int32_t>::max() - 3, std::numeric_limits<std::int32_t>::max(),
          length + EndlessLevels::Count()}) {
        SCOPED_TRACE(index);
        source.Prefetch(index);
        EXPECT_FALSE(source.LevelAt(index));
    }
}
