/*
 * Plays levels in a simulated session, replays one by index as practice and compares the game
 * before and after. The fixture finishes a level and waits for the next, leaves for the splash
 * view, asks for the replay and enters the board again, in that order. The tests then look at the
 * level on the board, the saved values, the credits and the views shown.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/store/MemorySettingsStore.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

using namespace GameplayTest;

namespace {

// Every saved key but the statistics, which a practice replay may update.
Velmo::Engine::SettingsTable::Map SavedOutsideStatistics(const Velmo::Engine::MemorySettingsStore& store) {
    // Works on a copy, so erasing entries here leaves the store's own values alone.
    auto values = store.Saved().Values();
    std::erase_if(values, [](const auto& entry) {
        return entry.first.starts_with(Velmo::Common::PersistedKeys::StatisticsPrefix);
    });
    return values;
}

RemoteConfig RewardingEveryLevel() {
    RemoteConfig config = DefaultRemoteConfig();
    config.creditsRewardConfig.step = 1;
    config.newScenaryConfig.newScenaryStep = 1;
    return config;
}

class PracticeTest : public ::testing::Test {
protected:
    PracticeTest() : world(store, {.remoteConfig = RewardingEveryLevel()}) {
        world.loop.StepFrames(2);
        world.EnterBoard();
    }

    void PlayLevel() {
        // Both are copied before the drag because completing the level changes what the session
        // reports, and the waits need the old values to compare with.
        const auto level = *world.Level();
        const auto completed = world.Completed().size();
        world.DragSolution();
        ASSERT_TRUE(world.RunUntilCompleted(completed + 1)) << level.ToString();
        ASSERT_TRUE(world.RunUntilNextLevel(level)) << level.ToString();
    }

    // Leaves the board as the level list does, asks for the replay and enters the board again.
    void StartPractice(int levelIndex) {
        world.views.Go(ViewConstants::Splash);
        world.Resolve<IPracticeLevelStream>().Practise(levelIndex);
        world.EnterBoard();
    }

    // Declared before the world, which takes it in its constructor: members are built in this
    // order and destroyed in reverse.
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
};

}  // namespace

TEST_F(PracticeTest, AReplayedLevelLeavesTheSavedGameAsItWas) {
    for (int index = 0; index < 3; ++index) PlayLevel();
    const auto before = SavedOutsideStatistics(store);
    const int credits = world.User()->Credits();

    // Three levels played are indices 0 to 2, so 1 is a finished level and 3 is where the
    // progression stands.
    StartPractice(1);
    const auto practice = *world.Level();
    ASSERT_TRUE(practice.Practice);
    ASSERT_EQ(practice.LevelIndex(), 1);
    PlayLevel();

    EXPECT_EQ(world.Completed().back().LevelIndex(), 1);
    EXPECT_EQ(world.Level()->LevelIndex(), 3) << "the progression's level comes back";
    EXPECT_FALSE(world.Level()->Practice);
    EXPECT_EQ(world.User()->Progression(), 3);
    EXPECT_EQ(world.User()->Credits(), credits);
    EXPECT_EQ(SavedOutsideStatistics(store), before);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PracticeTest, ARewardedReplayShowsOnlyTheEndOfGameView) {
    PlayLevel();
    StartPractice(0);
    // The list of shown views keeps growing, so its size here marks where the replay's own views
    // start.
    const auto shownBefore = world.views.Shown().size();
    PlayLevel();
    const auto& shown = world.views.Shown();
    EXPECT_EQ(std::vector<int>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
              (std::vector<int>{ViewConstants::EndOfGame, ViewConstants::Gameboard}));
}

TEST_F(PracticeTest, LevelsNotYetCompletedCannotBePractised) {
    PlayLevel();
    const auto level = *world.Level();
    // One level played makes index 1 the current one; -1 below lies outside the levels altogether.
    StartPractice(1);
    EXPECT_FALSE(world.Level()->Practice) << "level 1 is the current one, not a completed one";
    EXPECT_EQ(world.Level()->LevelIndex(), level.LevelIndex());
    StartPractice(-1);
    EXPECT_FALSE(world.Level()->Practice);
}
