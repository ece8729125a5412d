/*
 * Checks the levels generated after the end of the shipped main list, using the real asset files.
 * The fixture loads the assets once for the whole suite, and the tests only read them. One test
 * generates levels and verifies their seeds and solution counts; the other checks the arithmetic
 * of the seed windows and the indices at which generation must refuse.
 */
#include "game/levels/EndlessLevels.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/SolutionCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace Velmo::Common::LevelDesign;

namespace {

class EndlessLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(assets.Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "levels", error))
            << error;
    }

    static std::int32_t Length() { return static_cast<std::int32_t>(assets.main.levels.size()); }
    // The design item of the last shipped level, which generated levels must share. It needs
    // loaded assets and a main list that is not empty.
    static const GameDesignDefinition::Item& Hardest() {
        return assets.mainDefinition
            .items[static_cast<std::size_t>(assets.main.levels.back().difficultyIndex)];
    }

    static LevelAssetSet assets;
};

LevelAssetSet EndlessLevelsTest::assets;

}  // namespace

TEST_F(EndlessLevelsTest, LevelsAfterTheListAreNewSolvableBoardsOfTheHardestItem) {
    // Starts with the shipped seeds of both lists and then takes in each generated one, so a
    // failed insert means a repeated board seed. The set is sorted, so its first element is the
    // smallest seed.
    std::set<std::int32_t> seeds;
    for (const auto& level : assets.main.levels) seeds.insert(level.seed);
    for (const auto& level : assets.daily.levels) seeds.insert(level.seed);
    ASSERT_GE(*seeds.begin(), 0) << "the generated windows lie in the negative seeds";

    for (std::int32_t index = Length(); index < Length() + 3; ++index) {
        const auto level = EndlessLevels::Generate(assets.main, assets.mainDefinition, index, 4);
        ASSERT_TRUE(level) << index;
        EXPECT_EQ(level->levelIndex, index);
        EXPECT_EQ(level->difficultyIndex, assets.main.levels.back().difficultyIndex);
        EXPECT_EQ(level->latticeType, Level::LatticeType::normal);
        // The window is half open: its start is a valid seed and its end is not.
        EXPECT_GE(level->seed, EndlessLevels::WindowFrom(index, Length()));
        EXPECT_LT(level->seed, EndlessLevels::WindowTo(index, Length()));
        EXPECT_TRUE(seeds.insert(level->seed).second) << "seed " << level->seed << " seen before";

        std::optional<Board> board;
        // Rebuilds the board from the seed alone, so the solution count is checked independently
        // of what the generator reported.
        ASSERT_TRUE(BoardGeneration::GetBoardArray(level->seed, Hardest(), board));
        const auto count = SolutionCounter::Count(*board, SolutionCounter::PlayerStart(*board),
                                                  static_cast<UInt128>(Hardest().maxSolution));
        EXPECT_GE(count.paths, UInt128{1}) << level->ToString();
        EXPECT_LE(count.paths, static_cast<UInt128>(Hardest().maxSolution)) << level->ToString();

        if (index == Length()) {
            EXPECT_EQ(EndlessLevels::Generate(assets.main, assets.mainDefinition, index, 1), level)
                << "the board follows from the level's number, whatever the threads";
        }
    }
}

TEST_F(EndlessLevelsTest, TheWindowsStayApartAndInsideTheSeeds) {
    // The last index that can still be generated; the next one must give no level.
    const auto last = Length() + EndlessLevels::Count() - 1;
    EXPECT_GE(EndlessLevels::WindowFrom(last, Length()), std::numeric_limits<std::int32_t>::min());
    // Windows run downwards from 0: the first ends just before 0, at seed -1 at the highest, and
    // the next ends where the first begins, so they neither overlap nor leave a gap.
    EXPECT_EQ(EndlessLevels::WindowTo(Length(), Length()), 0);
    EXPECT_EQ(EndlessLevels::WindowTo(Length() + 1, Length()), EndlessLevels::WindowFrom(Length(), Length()));
    EXPECT_FALSE(EndlessLevels::Generate(assets.main, assets.mainDefinition, last + 1, 1));
    EXPECT_FALSE(EndlessLevels::Generate(assets.main, assets.mainDefinition, Length() - 1, 1))
        << "shipped levels are not generated";
}
