/*
 * Opens boards from level codes and checks that practising leaves the player's own game as it was.
 * A test puts a request into the shared PracticeRequest, and the session picks it up within the
 * next frames, builds the board and goes straight to it. After completion the player's own level
 * comes back. A code that matches no item is dropped, and the current level stays.
 */
#include "tests/support/game/GameplaySession.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelCode.h"
#include "game/levels/LevelSelection.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GameplayTest;
using Velmo::Common::LevelDesign::LevelCodeData;
using Velmo::Common::LevelDesign::LevelSelection;

namespace {

// The options keep a pointer to the request, so it has to outlive the session made from them.
GameplaySession::Options WithPractice(PracticeRequest& practice) {
    GameplaySession::Options options;
    options.practice = &practice;
    // A normal completion would earn a credits reward every level: a practice one must not.
    options.remoteConfig.creditsRewardConfig.step = 1;
    options.remoteConfig.creditsRewardConfig.amount = 25;
    return options;
}

}  // namespace

// The members are built in the order of declaration: the request and the store must exist before
// the world that uses both.
class PracticeLevelTest : public ::testing::Test {
protected:
    PracticeLevelTest() : world(store, WithPractice(practice)) { world.loop.StepFrames(3); }

    int Tries() const { return store.GetInt(Velmo::Common::PersistedKeys::LevelTries, 0); }

    PracticeRequest practice;
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
};

TEST_F(PracticeLevelTest, APracticeBoardChangesNoProgressCreditsTriesOrHintsAndGivesTheLevelBack) {
    const auto own = *world.Level();
    // The last level of the shipped list is used, so that the practice board is not the one the
    // new player is on anyway.
    const int seed = world.levels.main.levels.back().seed;
    const int item = world.levels.main.levels.back().difficultyIndex;
    const int credits = world.User()->Credits();
    const int tries = Tries();

    practice.Open({LevelCodeData::List::main, item, seed});
    world.loop.StepFrames(3);
    ASSERT_TRUE(world.Level());
    EXPECT_TRUE(world.Level()->Practice);
    EXPECT_EQ(world.Level()->LevelId(), seed);
    EXPECT_EQ(world.views.Current(), ViewConstants::Gameboard) << "straight to the board";
    EXPECT_FALSE(practice.Pending());
    world.loop.Step();
    EXPECT_TRUE(world.Board().IsInputEnabled()) << "the practice board has started";

    // A hint costs one credit on a practice board too, which is why the credits are expected one
    // lower at the end.
    ASSERT_TRUE(world.User()->UseHint(1, *world.Level()));
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(1));
    ASSERT_TRUE(world.RunUntilNextLevel(world.Completed().back()));

    EXPECT_TRUE(world.Completed().back().Practice);
    EXPECT_EQ(world.User()->Progression(), own.Level.levelIndex);
    EXPECT_EQ(world.User()->Credits(), credits - 1) << "only the hint the player bought";
    EXPECT_EQ(world.User()->GetUsedHint(), 0) << "the player's own level replays no practice hint";
    const auto& shown = world.views.Shown();
    // With a credits step of 1 a normal completion would show this view, so its absence comes from
    // the practice mark.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ViewConstants::DiamondReward), 0);
    ASSERT_TRUE(world.Level());
    EXPECT_EQ(*world.Level(), own);
    EXPECT_EQ(Tries(), tries) << "entering and leaving a practice board is no try of the player's level";
}

TEST_F(PracticeLevelTest, ADailyCodeIsBuiltFromTheDailyDefinition) {
    const auto& daily = world.levels.daily.levels.front();
    practice.Open({LevelCodeData::List::daily, daily.difficultyIndex, daily.seed});
    world.loop.StepFrames(2);
    ASSERT_TRUE(world.Level());
    const auto& item = LevelSelection::BoardDesignItem(*world.Level(), world.levels.mainDefinition,
                                                       world.levels.dailyDefinition);
    // Compares addresses, not contents: the item must be the very one in the daily definition, as
    // an equal item in the main definition would hide a wrong choice of list.
    EXPECT_EQ(&item, &world.levels.dailyDefinition.items[static_cast<std::size_t>(daily.difficultyIndex)]);
}

// The request is no longer pending after the refusal, so a bad code is not tried again in each
// frame.
TEST_F(PracticeLevelTest, ACodeOfAnItemTheGameLacksIsDroppedWithAnError) {
    Velmo::Engine::LogCapture log;
    const auto own = *world.Level();
    practice.Open({LevelCodeData::List::main, Velmo::Common::LevelDesign::LevelCode::MaxDifficultyIndex, 5});
    world.loop.StepFrames(2);
    EXPECT_FALSE(practice.Pending());
    EXPECT_EQ(*world.Level(), own);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error, "The level code names no board of this game"));
}
