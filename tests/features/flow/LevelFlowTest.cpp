/*
 * Plays levels through a whole game session and checks what the sequence after a completed level
 * leaves behind: the views shown, the progression, the credits, the count of tries and the level
 * built next. The fixtures start a session on a store in memory and enter the board, so each
 * session test begins on the board with the first level. A solution is dragged, the completion is
 * awaited, and then the next level is awaited, since the sequence runs over many frames. Further
 * tests cover daily puzzles, which leave the progression alone, and jumps to a chosen level.
 */
#include "tests/support/game/GameplaySession.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/board/api/CellBehaviour.h"
#include "features/flow/EndOfGameViewFlowData.h"
#include "features/flow/api/EndGameFlowEndedStream.h"
#include "game/flow/IInterstitialWantToShowStream.h"
#include "game/flow/ILevelBeginStream.h"
#include "game/flow/ILevelCompleteWrapper.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelSelection.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

using namespace GameplayTest;
using Velmo::Common::LevelDesign::Level;

namespace {

// The default of -1 tells a count that was never stored from a stored 0.
int StoredTries() {
    return Velmo::Common::PlayerPrefsStream::GetInstance().GetIntValue(
        Velmo::Common::PersistedKeys::LevelTries, -1);
}

// The store is declared before the world that is built on it, so it also outlives it. Entering the
// board in the constructor already counts as the first try of level 0.
class LevelFlowTest : public ::testing::Test {
protected:
    explicit LevelFlowTest(GameplaySession::Options options = {}) : world(store, options) {
        world.loop.StepFrames(2);
        world.EnterBoard();
    }

    // Plays the current level's solution and waits until the next level has started.
    void PlayLevel() {
        // Copies, because the session replaces its level while the sequence runs: the wait for the
        // next level needs the old one to compare with. The completions are counted from here, so
        // the helper works however many levels came before. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        const auto level = *world.Level();
        const auto completed = world.Completed().size();
        world.DragSolution();
        ASSERT_TRUE(world.RunUntilCompleted(completed + 1)) << level.ToString();
        ASSERT_TRUE(world.RunUntilNextLevel(level)) << level.ToString();
    }

    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
};

RemoteConfig WithSteps(int creditsStep, int newScenaryStep) {
    RemoteConfig config = DefaultRemoteConfig();
    config.creditsRewardConfig.step = creditsStep;
    config.newScenaryConfig.newScenaryStep = newScenaryStep;
    return config;
}

// The two steps differ so that within four levels each reward comes up once, and never both after
// the same level.
class RewardStepsTest : public LevelFlowTest {
protected:
    RewardStepsTest() : LevelFlowTest({.startingCredits = 100, .remoteConfig = WithSteps(3, 4)}) {}
};

}  // namespace

TEST(ViewConstantsTest, NamesEveryViewAndUnknownIndices) {
    EXPECT_EQ(ViewConstants::GetNameForView(5), "Rewards");
    EXPECT_EQ(ViewConstants::GetNameForView(8), "Unknown");
    EXPECT_EQ(ViewConstants::GetNameForView(99), "Menu");
    EXPECT_EQ(ViewConstants::GetNameForView(7), "DiamondReward");
}

// Starts with all three steps wanted and reports them as viewed one at a time. The view index goes
// from 2 for the end of the game to 7 for the credits reward and 6 for the new scenery, then to 1,
// the board, once no step is left.
TEST(EndOfGameViewFlowDataTest, FoldsStepsInTheirOrderAndNamesTheView) {
    EndOfGameViewFlowData state{1 | 2 | 4, EndOfGameViewFlow::None, EndOfGameViewFlow::EndOfGame};
    EXPECT_EQ(state.GetNextViewIndex(), 2);
    EXPECT_EQ(state.ToString(), "viewFlow: 7, viewed: None, nextView: EndOfGame");
    state = state.Fold({-1, EndOfGameViewFlow::EndOfGame, EndOfGameViewFlow::None});
    EXPECT_EQ(state.GetNextViewIndex(), 7);
    state = state.Fold({-1, EndOfGameViewFlow::CreditsReward, EndOfGameViewFlow::None});
    EXPECT_EQ(state.GetNextViewIndex(), 6);
    state = state.Fold({-1, EndOfGameViewFlow::NewScenary, EndOfGameViewFlow::None});
    EXPECT_EQ(state.nextView, EndOfGameViewFlow::None);
    EXPECT_EQ(state.GetNextViewIndex(), 1);
}

TEST_F(LevelFlowTest, CompletedLevelsAdvanceTheProgressionOneAfterAnother) {
    for (int index = 0; index < 4; ++index) {
        ASSERT_EQ(world.Level()->LevelIndex(), index);
        PlayLevel();
        EXPECT_EQ(world.User()->Progression(), index + 1);
        EXPECT_EQ(world.Completed().back().LevelIndex(), index);
        EXPECT_EQ(world.Level()->NbTry, 1)
            << "the sequence's return to the board is the next level's first try";
        EXPECT_EQ(StoredTries(), 1);
    }
    // One request for each of the four completed levels.
    EXPECT_EQ(world.Resolve<InterstitialWantToShowLog>().Requests(), 4);
    EXPECT_EQ(world.views.Current(), ViewConstants::Gameboard);
    EXPECT_FALSE(world.Level()->HasTuto);
}

// The sequence's return to the board comes before the next level is built: that entry is the next
// level's begin, not a second one of the level just completed.
TEST_F(LevelFlowTest, EachBeginCarriesTheLevelTheEntryPlays) {
    // The fixture entered level 0 before this subscription, so the first begin recorded is that of
    // level 1.
    std::vector<int> begins;
    auto subscription = world.Resolve<ILevelBeginStream>().Subscribe([&](const LevelStartData& level) {
        begins.push_back(level.LevelIndex());
        EXPECT_EQ(level.NbTry, 1) << "level " << level.LevelIndex();
    });
    for (int index = 0; index < 3; ++index) PlayLevel();
    EXPECT_EQ(begins, (std::vector<int>{1, 2, 3}));
    world.views.Go(ViewConstants::Settings);
    world.EnterBoard(ViewConstants::Settings);
    EXPECT_EQ(begins.back(), 3) << "an entry from the settings begins the level on the board again";
    EXPECT_EQ(StoredTries(), 2);
    // The observer refers to the local list, and the world lives on after the test body, so the
    // subscription has to end here.
    subscription.Dispose();
}

TEST_F(LevelFlowTest, EntriesFromPopupsAndRewardedVideosAreNoNewTries) {
    ASSERT_EQ(StoredTries(), 1);
    world.views.Go(ViewConstants::Popups);
    world.EnterBoard(ViewConstants::Popups);
    world.views.Go(ViewConstants::Rewarded);
    world.EnterBoard(ViewConstants::Rewarded);
    EXPECT_EQ(StoredTries(), 1);
    // The entry from the settings does count, which shows that the unchanged count above comes
    // from where the player returned from and not from a counter that stands still.
    world.views.Go(ViewConstants::Settings);
    world.EnterBoard(ViewConstants::Settings);
    EXPECT_EQ(StoredTries(), 2);
}

TEST_F(RewardStepsTest, CreditsAndSceneryStepsFollowTheProgression) {
    const int credits = world.User()->Credits();
    for (int index = 0; index < 4; ++index) PlayLevel();
    // Progressions 1 to 4 with a credits step of 3 and a scenery step of 4.
    const std::vector<int> expected{2, 1, 2, 1, 2, 7, 1, 2, 6, 1};
    const auto& shown = world.views.Shown();
    EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.end()), expected);
    // One reward alone, since 3 is the one multiple of the credits step among the progressions 1
    // to 4.
    EXPECT_EQ(world.User()->Credits(), credits + DefaultRemoteConfig().creditsRewardConfig.amount);
}

TEST_F(RewardStepsTest, TheCreditsRewardViewWaitsForThePlayerAndOffersTheRewardAgain) {
    PlayLevel();
    PlayLevel();
    // The third level is played by hand: PlayLevel would wait for the next level and so pass the
    // reward view this test wants to stop at.
    const auto completed = world.Completed().size();
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(completed + 1));
    world.loop.StepFrames(300);
    EXPECT_EQ(world.views.Current(), ViewConstants::DiamondReward) << "the view waits for a choice";
    // Exactly one request, although the view has been open for many frames.
    EXPECT_EQ(world.rewardVideoButton.Requested(),
              std::vector<int>{DefaultRemoteConfig().creditsRewardConfig.amount});
    world.rewardVideoButton.Finish(true);
    world.loop.StepFrames(3);
    EXPECT_EQ(world.views.Current(), ViewConstants::Gameboard);
    EXPECT_EQ(world.Level()->LevelIndex(), 3);
}

// Five levels take the progression from 1 to 5 with both steps at 0. Credits stay as they were,
// and neither the reward view 7 nor the scenery view 6 may turn up.
TEST_F(LevelFlowTest, AStepBelowOneNeverRewards) {
    world.remoteConfig.Publish(WithSteps(0, 0));
    const int credits = world.User()->Credits();
    for (int index = 0; index < 5; ++index) PlayLevel();
    EXPECT_EQ(world.User()->Credits(), credits);
    for (int view : world.views.Shown()) EXPECT_TRUE(view == 0 || view == 1 || view == 2) << view;
}

TEST_F(LevelFlowTest, ADailyPuzzleRewardsEndsOnTheSplashAndLeavesTheProgression) {
    // One normal level first, so that the level given back at the end has index 1 and cannot be
    // mistaken for a fresh start.
    PlayLevel();
    const int credits = world.User()->Credits();
    // The identifier has to be published before the click, as a click without one is dropped.
    world.dailyPuzzleId.Publish(3);
    world.dailyPuzzleButton->Click();
    ASSERT_EQ(world.Level()->LatticeType(), Level::LatticeType::daily_puzzle);
    EXPECT_EQ(*world.Level(), Velmo::Common::LevelDesign::LevelSelection::DailyLevel(world.levels.daily, 3));
    world.views.Go(ViewConstants::Gameboard);
    world.loop.StepFrames(2);
    // Read after the daily board was entered, so the later comparison covers completing the puzzle
    // and the way back to the splash, not the entry.
    const int tries = StoredTries();
    const auto completed = world.Completed().size();
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(completed + 1));
    // The reward view stays open until it is answered, so without this the splash would not be
    // reached.
    ASSERT_TRUE(world.ContinueReward());
    world.loop.StepFrames(30);
    EXPECT_EQ(world.views.Current(), ViewConstants::Splash);
    EXPECT_EQ(world.views.Shown()[world.views.Shown().size() - 2], ViewConstants::DiamondReward);
    EXPECT_EQ(world.User()->Credits(), credits + DefaultRemoteConfig().dailyPuzzleConfig.reward);
    EXPECT_EQ(world.User()->Progression(), 1);
    EXPECT_EQ(StoredTries(), tries);
    EXPECT_EQ(world.Level()->LatticeType(), Level::LatticeType::normal);
    EXPECT_EQ(world.Level()->LevelIndex(), 1);
}

TEST_F(LevelFlowTest, GoingBackToTheSplashDuringADailyPuzzleRestoresTheNormalLevel) {
    // The number of hints serves as a mark of which board is built. The ASSERT_NE below makes sure
    // that the two boards can be told apart by it; otherwise the last check would prove nothing.
    const auto firstBoard = world.Board().Hints().size();
    world.dailyPuzzleId.Publish(0);
    world.dailyPuzzleButton->Click();
    ASSERT_EQ(world.Level()->LatticeType(), Level::LatticeType::daily_puzzle);
    ASSERT_NE(world.Board().Hints().size(), firstBoard) << "the daily board differs from the first one";
    world.views.Go(ViewConstants::Splash, "Back");
    EXPECT_EQ(world.Level()->LatticeType(), Level::LatticeType::normal);
    EXPECT_EQ(world.Level()->LevelIndex(), 0);
    EXPECT_EQ(world.Board().Hints().size(), firstBoard) << "the first board is rebuilt";
}

// No identifier has been published in this session, so there is no puzzle to build and the level
// on the board must stay.
TEST_F(LevelFlowTest, ADailyClickBeforeAnyDailyStateIsDropped) {
    const auto level = *world.Level();
    world.dailyPuzzleButton->Click();
    EXPECT_EQ(*world.Level(), level);
}

// The session gets a pointer to jump, so jump is declared before the world and destroyed after it.
class LevelJumpTest : public ::testing::Test {
protected:
    LevelJumpTest() : world(store, {.levelJump = &jump}) {
        world.loop.StepFrames(2);
        world.EnterBoard();
    }

    LevelJumpOptions jump;
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
};

// The jump takes two frames. The first clears the request, sets the progression and goes to the
// splash; the second has the target level built. The request is cleared at once, so further frames
// show no more views.
TEST_F(LevelJumpTest, AJumpMovesTheProgressionGoesHomeAndBuildsTheTargetLevelOnce) {
    jump.SetTargetLevel(40);
    world.loop.Step();
    EXPECT_FALSE(jump.changeLevel);
    EXPECT_EQ(world.User()->Progression(), 40);
    EXPECT_EQ(world.views.Current(), ViewConstants::Splash);
    world.loop.Step();
    ASSERT_TRUE(world.Level());
    EXPECT_EQ(world.Level()->LevelIndex(), 40);
    EXPECT_EQ(world.Level()->LatticeType(), Level::LatticeType::normal);

    const auto shown = world.views.Shown().size();
    world.loop.StepFrames(5);
    EXPECT_EQ(world.views.Shown().size(), shown) << "one jump per request";
}

TEST_F(LevelJumpTest, ANegativeTargetIsRefusedAndForgotten) {
    // Set up before the request, so that the warning logged while the frames run is captured.
    Velmo::Engine::LogCapture log;
    jump.SetTargetLevel(-3);
    world.loop.StepFrames(2);
    EXPECT_FALSE(jump.changeLevel);
    EXPECT_EQ(world.User()->Progression(), 0);
    EXPECT_EQ(world.Level()->LevelIndex(), 0);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Level jump to -3 refused"));
}

TEST_F(LevelJumpTest, PastTheShippedListTheLevelsAreGeneratedOneAfterAnother) {
    Velmo::Engine::LogCapture log;
    // Indices in the shipped list run from 0 to length - 1, so a jump to length lands on the first
    // level past its end.
    const auto length = static_cast<int>(world.levels.main.levels.size());
    jump.SetTargetLevel(length);
    world.loop.StepFrames(2);
    ASSERT_TRUE(world.Level());
    const auto first = *world.Level();
    EXPECT_EQ(first.LevelIndex(), length);
    EXPECT_LT(first.LevelId(), 0) << "a seed of the generated levels";
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Info, "End of the shipped levels"));

    world.EnterBoard();
    // The board of the largest item does not fit the test screen: complete it directly.
    world.Resolve<ILevelCompleteWrapper>().Complete();
    ASSERT_TRUE(world.RunUntilNextLevel(first));
    EXPECT_EQ(world.User()->Progression(), length + 1);
    EXPECT_EQ(world.Level()->LevelIndex(), length + 1);
    // The index alone would also rise if one generated board were repeated; a different identifier
    // shows that a new one was made.
    EXPECT_NE(world.Level()->LevelId(), first.LevelId());
}
