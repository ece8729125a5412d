/*
 * Plays real levels in a gameplay session and checks what the statistics record: the active time,
 * the completed levels and the time spent on each. The fixture owns the settings store apart from
 * the session, so calling Start again acts as a restart with the saved values kept. Tests read the
 * live controller for running time and load PlayerStatistics from the store for what was saved.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/input/ApplicationFocus.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/statistics/api/StatisticsController.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/ViewConstants.h"
#include "game/stats/PlayerStatistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace GameplayTest;
using namespace std::chrono_literals;
using Velmo::Common::Stats::PlayerStatistics;
using Velmo::Engine::ApplicationFocus;

namespace {

class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() { Start(); }

    void Start() {
        // The old session must be gone before the new one is built. Assignment alone would build
        // the new one first, and two would share the store.
        world.reset();
        world = std::make_unique<GameplaySession>(store);
        world->loop.StepFrames(2);
        world->EnterBoard();
    }

    void PlayLevel() {
        const auto level = *world->Level();
        // The count is taken before the drag, so the wait is for one more completion than before,
        // even after earlier levels.
        const auto completed = world->Completed().size();
        world->DragSolution();
        ASSERT_TRUE(world->RunUntilCompleted(completed + 1)) << level.ToString();
        ASSERT_TRUE(world->RunUntilNextLevel(level)) << level.ToString();
    }

    StatisticsController& Controller() { return world->Resolve<StatisticsController>(); }

    // Declared before the session, so it is destroyed after it.
    Velmo::Engine::MemorySettingsStore store;
    std::unique_ptr<GameplaySession> world;
};

}  // namespace

TEST_F(StatisticsTest, ActiveTimeStopsWhileTheGameCannotBeReachedOrTheBoardIsLeft) {
    const auto start = Controller().ActiveTime();
    world->loop.Advance(1s);
    const auto played = Controller().ActiveTime() - start;
    EXPECT_GE(played, 980ms);
    EXPECT_LE(played, 1020ms);

    auto cover = ApplicationFocus::Hold();
    world->loop.Advance(5s);
    EXPECT_EQ(Controller().ActiveTime() - start, played) << "an ad or another window covers the game";
    cover.Release();

    world->views.Go(ViewConstants::Settings);
    world->loop.Advance(5s);
    EXPECT_EQ(Controller().ActiveTime() - start, played) << "the settings are shown";
}

TEST_F(StatisticsTest, CompletedLevelsAreSavedAndSurviveARestart) {
    world->loop.Advance(2s);
    PlayLevel();
    auto stats = PlayerStatistics::Load(store);
    EXPECT_EQ(stats.levelsCompleted, 1);
    ASSERT_EQ(stats.levelTimes.count("3x3"), 1u);
    ASSERT_EQ(stats.levelTimes["3x3"].size(), 1u);
    // Times are in milliseconds: the 2 s advance plus at most 200 ms for solving.
    EXPECT_GE(stats.levelTimes["3x3"][0], 2000);
    EXPECT_LE(stats.levelTimes["3x3"][0], 2200);
    EXPECT_EQ(stats.streak, 1);

    Start();
    PlayLevel();
    stats = PlayerStatistics::Load(store);
    EXPECT_EQ(stats.levelsCompleted, 2);
    EXPECT_EQ(stats.levelTimes["3x3"].size(), 1u) << "the first level is the game's only 3x3 board";
    EXPECT_EQ(stats.levelTimes.size(), 2u);
}

TEST_F(StatisticsTest, APracticeReplayKeepsItsTimeButIsNoNewCompletedLevel) {
    PlayLevel();
    world->views.Go(ViewConstants::Splash);
    // Level 0 is the 3x3 board already solved, so its second time joins the first.
    world->Resolve<IPracticeLevelStream>().Practise(0);
    world->EnterBoard();
    PlayLevel();
    const auto stats = PlayerStatistics::Load(store);
    EXPECT_EQ(stats.levelsCompleted, 1);
    EXPECT_EQ(stats.levelTimes.at("3x3").size(), 2u);
}
