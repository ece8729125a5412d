// The videos that pay a reward once more, as a player meets them in the whole game, headless (a
// video ends by itself): the credits-reward view's video button and the daily bonus popup's.
#include "app/scenes/game/GameServices.h"
#include "core/di/Container.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "features/ads/api/RewardedButton.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/dailybonus/api/DailyBonusRewardedButton.h"
#include "features/rewards/api/RewardedBonusText.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"
#include "game/user/WallClock.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Common::PersistedKeys;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::CreditMovementReason;
using Velmo::Common::User::User;

namespace {

// Every load filled, no errors, a short video.
struct ReadyVideos {
    Velmo::Testing::ScopedEnvironment fill{"VELMO_ADS_FILL_RATE", "1"};
    Velmo::Testing::ScopedEnvironment errors{"VELMO_ADS_ERROR_RATE", "0"};
    Velmo::Testing::ScopedEnvironment latency{"VELMO_ADS_LOAD_LATENCY_MS", "300"};
    Velmo::Testing::ScopedEnvironment length{"VELMO_ADS_VIDEO_LENGTH_MS", "2000"};
};

// Ads close by themselves at their end; each credit movement is kept.
class VideoGame : public GameSession {
public:
    explicit VideoGame(int level, const std::filesystem::path& dataDir = {},
                       Velmo::Common::WallClock::Clock wallClock = {})
        : GameSession(
              {.dataDir = dataDir, .level = level, .wallClock = std::move(wallClock), .frameLimit = 900}) {
        _movements = User::GetCreditMovement().Subscribe(
            [this](const CreditMovement& movement) { movements.push_back(movement); });
    }
    ~VideoGame() { _movements.Dispose(); }

    // Taps once the button takes touches.
    bool Tap(const Button& button) {
        if (!StepUntil([&] { return button.IsInteractable() && TakesTouches(button.Owner()); })) return false;
        GameSession::Tap(Middle(button));
        return true;
    }
    // A later start: no consent to answer.
    GameScene* StartGame() {
        return StepUntil([this] { return runtime.Game() != nullptr; }) ? runtime.Game() : nullptr;
    }
    // Accepts consent and waits for the game scene, whichever view it opens on.
    GameScene* EnterGameScene() { return AcceptConsent() ? StartGame() : nullptr; }
    template <typename T>
    T& InView(int view) {
        auto found =
            runtime.Game()->viewManager->GetView(view).canvas->Owner().GetComponentsInChildren<T>(true);
        EXPECT_EQ(found.size(), 1U);
        return *found.front();
    }
    std::vector<CreditMovement> Paid(CreditMovementReason reason) const {
        std::vector<CreditMovement> paid;
        for (const auto& movement : movements)
            if (movement.reason == reason) paid.push_back(movement);
        return paid;
    }

    std::vector<CreditMovement> movements;

private:
    Velmo::Common::Rx::Disposable _movements;
};

// The fifth level pays the credits reward; its view's video pays it once more.
TEST(RewardVideos, TheCreditsRewardViewsVideoPaysTheRewardAgainThenTheViewCloses) {
    ReadyVideos videos;
    VideoGame game(4);
    GameScene* scene = game.EnterGameScene();
    ASSERT_NE(scene, nullptr);
    // The daily bonus popup and the rating prompt are other tests' business.
    Velmo::Common::PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::RatingPromptLevel, -1);
    auto& video = game.InView<Ads::RewardedButton>(ViewConstants::DiamondReward);
    ASSERT_TRUE(game.StepUntil([&] {
        if (game.Shown() == ViewConstants::Popups) game.Tap(*scene->bonusCollectButton);
        if (game.Shown() == ViewConstants::Splash) game.Tap(*scene->playButton);
        return game.Shown() == ViewConstants::Gameboard && scene->board->IsInputEnabled();
    }));
    game.Drag(scene->board->Hints());
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::DiamondReward; }));
    // The choice is offered once the card is in and the balance has counted.
    game.runtime.Loop().Advance(std::chrono::milliseconds(1500));
    ASSERT_TRUE(game.StepUntilSaved([&] { return !game.Paid(CreditMovementReason::Progression).empty(); }));
    const auto rewards = game.Paid(CreditMovementReason::Progression);
    ASSERT_EQ(rewards.size(), 1U);
    const int before = game.movements.back().newStock;

    ASSERT_TRUE(game.Tap(video)) << "the button takes touches once a video is ready";
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() != ViewConstants::DiamondReward; }, 1200));
    ASSERT_TRUE(game.StepUntilSaved([&] { return !game.Paid(CreditMovementReason::RewardedVideo).empty(); }));
    const auto videoPaid = game.Paid(CreditMovementReason::RewardedVideo);
    ASSERT_EQ(videoPaid.size(), 1U);
    EXPECT_EQ(videoPaid[0].amount, rewards[0].amount) << "the same amount again";
    EXPECT_EQ(videoPaid[0].objectId, "DiamondReward");
    EXPECT_EQ(videoPaid[0].newStock, before + rewards[0].amount);
    EXPECT_EQ(game.Paid(CreditMovementReason::RewardedVideo).size(), 1U) << "paid once";
}

TEST(RewardVideos, WithNoVideoReadyTheCreditsRewardViewsVideoButtonTakesNoTouch) {
    Velmo::Testing::ScopedEnvironment noFill("VELMO_ADS_FILL_RATE", "0");
    VideoGame game(0);
    ASSERT_NE(game.EnterGameScene(), nullptr);
    game.runtime.Loop().StepFrames(120);
    EXPECT_FALSE(game.InView<Ads::RewardedButton>(ViewConstants::DiamondReward).IsInteractable());
}

// The board's offer says what its video pays, with the coin the front end paints for index 1.
TEST(RewardVideos, TheBoardsVideoOfferShowsWhatItsVideoPays) {
    VideoGame game(0);
    GameScene* scene = game.EnterGameScene();
    ASSERT_NE(scene, nullptr);
    auto* bonus =
        scene->rewardedOfferButton->Owner().GetComponentsInChildren<RewardedBonusText>(true).front();
    const Label& label = *bonus->Owner().GetComponent<Label>();
    game.StepUntil([&] { return !label.Text().empty(); }, 120);
    EXPECT_EQ(label.Text(), "+25 <sprite index=1>");
}

// With no video ready the board's offer looks plainly unusable and a press on it says why; once a
// video is ready it looks as every button does.
TEST(RewardVideos, TheBoardsOfferWithNoVideoIsDimmedAndSaysWhyWhenPressed) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "a video ready" : "no video");
        Velmo::Testing::ScopedEnvironment fill("VELMO_ADS_FILL_RATE", ready ? "1" : "0");
        Velmo::Testing::ScopedEnvironment errors("VELMO_ADS_ERROR_RATE", "0");
        Velmo::Testing::ScopedEnvironment latency("VELMO_ADS_LOAD_LATENCY_MS", "300");
        VideoGame game(0);
        GameScene* scene = game.EnterGameScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(game.StepUntil([&] {
            if (game.Shown() == ViewConstants::Splash) game.Tap(*scene->playButton);
            return game.Shown() == ViewConstants::Gameboard && scene->board->IsInputEnabled();
        }));
        game.runtime.Loop().Advance(std::chrono::seconds(2));
        const Button& offer = *scene->rewardedOfferButton;
        ASSERT_EQ(offer.IsInteractable(), ready);
        const float alpha = offer.Owner().GetComponent<CanvasGroup>()->alpha;
        if (ready) {
            EXPECT_EQ(alpha, 1.0F);
            continue;
        }
        EXPECT_LT(alpha, 0.5F) << "dimmed, bonus and all";
        game.Touch(GameSession::Middle(offer));
        ASSERT_TRUE(game.StepUntil([&] { return !game.Banner().empty(); }, 60));
        EXPECT_EQ(game.Banner(), "No video available right now. Please try again later.");
        EXPECT_EQ(game.Shown(), ViewConstants::Gameboard);
    }
}

// A settable wall clock for the days between two starts.
struct DayClock {
    Velmo::Common::WallClock::Clock Reader() {
        return [this] { return now; };
    }
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point{} + std::chrono::days(20820);
};

// The bonus comes on a start a day after the first one.
TEST(RewardVideos, TheDailyBonusPopupsVideoPaysTheBonusAgain) {
    ReadyVideos videos;
    DayClock clock;
    Velmo::Testing::TempDir data;
    {
        VideoGame first(0, data.Path(), clock.Reader());
        ASSERT_NE(first.EnterGameScene(), nullptr);
        first.runtime.Loop().StepFrames(60);
    }
    clock.now += std::chrono::hours(25);
    VideoGame game(0, data.Path(), clock.Reader());
    GameScene* scene = game.StartGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(game.StepUntilSaved([&] { return !game.Paid(CreditMovementReason::DailyBonus).empty(); }));
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Popups; }));
    auto& network = scene->container->Resolve<Velmo::Platform::IAdNetworkSdk>();
    ASSERT_TRUE(game.StepUntil([&] { return network.RewardedIsReady(); }));
    const auto bonusPaid = game.Paid(CreditMovementReason::DailyBonus);
    ASSERT_EQ(bonusPaid.size(), 1U);
    const int before = game.movements.back().newStock;

    ASSERT_TRUE(game.Tap(game.InView<DailyBonusRewardedButton>(ViewConstants::Popups)));
    ASSERT_TRUE(game.StepUntilSaved([&] { return !game.Paid(CreditMovementReason::RewardedVideo).empty(); }));
    game.runtime.Loop().StepFrames(60);
    const auto videoPaid = game.Paid(CreditMovementReason::RewardedVideo);
    ASSERT_EQ(videoPaid.size(), 1U);
    EXPECT_EQ(videoPaid[0].amount, bonusPaid[0].amount);
    EXPECT_EQ(videoPaid[0].objectId, "DailyBonus");
    EXPECT_EQ(videoPaid[0].newStock, before + bonusPaid[0].amount);
}

}  // namespace
