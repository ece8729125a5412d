// A still game asks for no frame: once a view has settled, the loop has nothing to do until its
// next timer or the player's input, and a post from another thread wakes it. The frames are run
// as the window runs them: one while a frame is wanted, otherwise one when the next timer is due.
#include "app/scenes/game/GameServices.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/dailypuzzle/api/DailyPuzzleTimingBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace std::chrono_literals;
using Velmo::Engine::Duration;

namespace {

// Every ad load fills, so the banner shows on the board.
struct FilledAds {
    Velmo::Testing::ScopedEnvironment fill{"VELMO_ADS_FILL_RATE", "1"};
    Velmo::Testing::ScopedEnvironment errors{"VELMO_ADS_ERROR_RATE", "0"};
    Velmo::Testing::ScopedEnvironment latency{"VELMO_ADS_LOAD_LATENCY_MS", "300"};
};

class IdleGame : public GameSession {
public:
    // The wall clock runs on the loop's time, so that a countdown counts the seconds stepped.
    IdleGame() : GameSession({.clockStart = std::chrono::system_clock::now(), .frameLimit = 900}) {
        runtime.Loop().Inbox().SetWakeUp([this] { ++wakeUps; });
    }
    ~IdleGame() { runtime.Loop().Inbox().SetWakeUp({}); }

    // The frames a window that sleeps while nothing moves runs over `span` of engine time.
    int FramesOver(Duration span) {
        auto& loop = runtime.Loop();
        const Duration end = loop.GetScheduler().Now() + span;
        int frames = 0;
        while (loop.GetScheduler().Now() < end) {
            if (loop.WantsFrame()) {
                loop.Step();
            } else {
                const auto due = loop.GetScheduler().NextTimerDue();
                if (!due || *due > end) break;
                loop.Step(std::max(*due - loop.GetScheduler().Now(), Duration{1}));
            }
            ++frames;
        }
        return frames;
    }

    // Lets the view's animations and loads end, then expects the loop to sleep: no frame at all
    // over the next 20 s of engine time, and none wanted now.
    void ExpectIdle(const std::string& view) {
        SCOPED_TRACE(view);
        FramesOver(10s);
        EXPECT_FALSE(runtime.Loop().WantsFrame()) << view << " still wants frames once settled";
        EXPECT_EQ(FramesOver(20s), 0) << view << " runs frames while nothing changes";
    }

    // A task posted from another thread wakes the sleeping loop and runs in the next frame.
    void ExpectWokenByPost() {
        const int before = wakeUps;
        std::atomic<bool> ran = false;
        std::thread([this, &ran] { runtime.Loop().Inbox().Post([&ran] { ran = true; }); }).join();
        // The game's own threads may post meanwhile too.
        EXPECT_GT(wakeUps, before);
        EXPECT_TRUE(runtime.Loop().WantsFrame());
        runtime.Loop().Step();
        EXPECT_TRUE(ran);
    }

    // Plays levels by dragging their solutions until the board of `progression` takes input: the
    // level jump exists in development builds only.
    bool PlayTo(GameScene& scene, int progression) {
        while (true) {
            if (!StepUntil(
                    [&] {
                        if (Shown() == ViewConstants::Popups) Tap(Middle(*scene.bonusCollectButton));
                        if (Shown() == ViewConstants::Splash) Tap(Middle(*scene.playButton));
                        if (Shown() == ViewConstants::DiamondReward)
                            Tap("CreditsRewardView/Card/ContinueButton");
                        return Shown() == ViewConstants::Gameboard && scene.board->IsInputEnabled();
                    },
                    1800))
                return false;
            const int before = Progression();
            if (before >= progression) return true;
            Drag(scene.board->Hints());
            if (!StepUntil([&] { return Progression() > before; })) return false;
        }
    }

    bool Open(std::string_view path, int view) {
        if (!TapUntilShown(path, view)) return false;
        return Shown() == view;
    }

    std::atomic<int> wakeUps = 0;
};

}  // namespace

TEST(Idle, EveryViewSleepsOnceSettledAndAWorkerPostWakesIt) {
    FilledAds ads;
    IdleGame game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    // The daily bonus popup and the rating prompt are other tests' business.
    Velmo::Common::PlayerPrefsStream::GetInstance().SetIntValue(
        Velmo::Common::PersistedKeys::RatingPromptLevel, -1);
    ASSERT_TRUE(game.StepUntil([&] {
        if (game.Shown() == ViewConstants::Popups) game.Tap(GameSession::Middle(*scene->bonusCollectButton));
        return game.Shown() == ViewConstants::Splash;
    }));

    game.ExpectIdle("the start screen");
    game.ExpectWokenByPost();

    ASSERT_TRUE(game.Open("SplashView/SettingsButton", ViewConstants::Settings));
    game.ExpectIdle("the settings");
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Splash; }));

    ASSERT_TRUE(game.Open("SplashView/LevelListButton", ViewConstants::LevelList));
    game.ExpectIdle("the level list");
    ASSERT_TRUE(game.Open("LevelListView/Content/StatisticsButton", ViewConstants::Statistics));
    game.ExpectIdle("the statistics");
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::LevelList; }));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Splash; }));

    // The fifth level pays the credits reward, so its end shows the reward view.
    ASSERT_TRUE(game.PlayTo(*scene, 4));
    game.FramesOver(2s);
    EXPECT_GT(game.runtime.AdNetwork()->BannerHeight(), 0) << "the banner shows on the board";
    game.ExpectIdle("the board with the banner");
    game.ExpectWokenByPost();

    game.Drag(scene->board->Hints());
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::DiamondReward; }));
    game.ExpectIdle("the reward view");
}

// The countdown to the next daily puzzle changes every second where it shows, and behind the board
// it wakes nothing.
TEST(Idle, AFinishedDailyPuzzlesCountdownTicksOnTheStartScreenAndNeverBehindTheBoard) {
    IdleGame game;
    GameScene* scene = game.EnterGame();
    ASSERT_NE(scene, nullptr);
    Velmo::Common::PlayerPrefsStream::GetInstance().SetIntValue(
        Velmo::Common::PersistedKeys::RatingPromptLevel, -1);
    // The daily puzzle is offered from the eleventh level on.
    ASSERT_TRUE(game.PlayTo(*scene, 10));
    game.PressBack();
    auto* daily = scene->dailyPuzzleButton;
    ASSERT_TRUE(game.StepUntil([&] {
        if (game.Shown() == ViewConstants::Popups) game.Tap(GameSession::Middle(*scene->bonusCollectButton));
        return game.Shown() == ViewConstants::Splash && daily->Owner().ActiveInHierarchy() &&
               game.Reaches(*daily, GameSession::Middle(*daily));
    }));
    ASSERT_TRUE(game.TapUntilShown(*daily, ViewConstants::Gameboard));
    ASSERT_TRUE(game.StepUntil([&] { return scene->board->IsInputEnabled(); }));
    game.Drag(scene->board->Hints());
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (game.Shown() == ViewConstants::DiamondReward)
                game.Tap("CreditsRewardView/Card/ContinueButton");
            return game.Shown() == ViewConstants::Splash;
        },
        1800));
    auto timings = game.runtime.Game()
                       ->viewManager->GetView(ViewConstants::Splash)
                       .canvas->Owner()
                       .GetComponentsInChildren<DailyPuzzleTimingBehaviour>(true);
    ASSERT_EQ(timings.size(), 1U);
    ASSERT_FALSE(timings.front()->text.empty());
    const Velmo::Engine::Label& countdown = *timings.front()->text.front();
    game.FramesOver(10s);
    ASSERT_TRUE(countdown.Owner().ActiveInHierarchy()) << "the next puzzle waits";
    const std::string before = countdown.Text();
    EXPECT_EQ(game.FramesOver(1s), 1) << "one frame for the second that passed";
    EXPECT_NE(countdown.Text(), before);

    ASSERT_TRUE(game.TapUntilShown(*scene->playButton, ViewConstants::Gameboard));
    game.ExpectIdle("the board over a waiting daily puzzle");
}
