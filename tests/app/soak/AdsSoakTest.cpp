// Sixty levels of autoplay against a poor ad network (half the loads unfilled, a fifth of loads
// and shows failing) with the window losing focus now and then: every level is finished, the game
// takes touches again a few frames after every ad outcome, and the saved balance is the starting
// credits plus every movement of the ledger.
#include "app/autoplay/AutoplayDriver.h"
#include "app/runtime/GameRuntime.h"
#include "core/di/Container.h"
#include "core/storage/JsonText.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"
#include "game/ads/IInterstitialShownStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/CreditMovementReason.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "game/user/UserData.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/AnimationPreClickButton.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::CreditMovementReason;
using Velmo::Engine::ApplicationFocus;

constexpr int Levels = 60;
// Frames after an ad outcome within which the game must take a touch again: longer than the press
// bounce (0.16 s) of a button the player taps at once, which holds input meanwhile.
constexpr int TouchWithin = 20;

// Whether a touch would reach the view shown now: nothing covers the game and the view takes input.
bool TakesTouches(Velmo::ViewManager::ViewManager& views) {
    const auto view = views.GetView(views.CurrentView());
    return ApplicationFocus::HasFocus() && !view.GlobalRaycastDisabled() && !view.LocalRaycastDisabled();
}

TEST(AdsSoak, APoorNetworkAndFocusLossesNeitherStopThePlayNorLoseACredit) {
    Velmo::Engine::Log::SetPrintLevel(Velmo::Engine::LogLevel::Error);
    Velmo::Testing::ScopedEnvironment fill("VELMO_ADS_FILL_RATE", "0.5");
    Velmo::Testing::ScopedEnvironment errors("VELMO_ADS_ERROR_RATE", "0.2");
    Velmo::Testing::TempDir dir;
    std::ostringstream out;
    int start = 0;
    std::vector<CreditMovement> movements;
    std::vector<std::string> stuck;
    int outcomes = 0;
    {
        GameRuntime runtime(dir.Path());
        runtime.Recipe().headless = true;
        ASSERT_TRUE(runtime.Start());
        auto ledger = Velmo::Common::User::User::GetCreditMovement().Subscribe(
            [&movements](const CreditMovement& movement) { movements.push_back(movement); });
        AutoplayDriver driver(runtime, out);
        // Each outcome opens a window of a few frames in which the game must take touches again.
        std::vector<std::pair<std::string, int>> waiting;
        Velmo::Common::Rx::CompositeDisposable watch;
        bool watching = false;
        const auto system = runtime.Loop().AddSystem([&] {
            GameScene* scene = runtime.Game();
            if (scene == nullptr) return false;
            if (!watching) {
                watching = true;
                scene->container->Resolve<Velmo::Common::User::IUserLoggedStream>()
                    .Subscribe([&start](const std::shared_ptr<Velmo::Common::User::User>& user) {
                        start = user->Credits();
                    })
                    .Dispose();
                EXPECT_TRUE(movements.empty());
                auto outcome = [&waiting, &outcomes](std::string what) {
                    ++outcomes;
                    waiting.emplace_back(std::move(what), TouchWithin);
                };
                watch.Add(scene->container->Resolve<Ads::IRewardedEndedStream>().Subscribe(
                    [outcome](const Ads::AdRewardData& data) {
                        outcome(std::string("rewarded outcome of ") + data.source.source +
                                (data.hasReward  ? ", watched"
                                 : data.isError  ? ", failed"
                                 : data.wasShown ? ", closed"
                                                 : ", none"));
                    }));
                watch.Add(scene->container->Resolve<Ads::IInterstitialShownStream>().Subscribe(
                    [outcome](Velmo::Common::Rx::Unit) { outcome("interstitial shown"); }));
                // A video the player starts covers the game by their choice: the earlier outcomes'
                // windows end there, and the video's own outcome opens a new one.
                watch.Add(
                    scene->container
                        ->Resolve<
                            Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedShownStream>()
                        .Subscribe([&waiting](Velmo::Common::Rx::Unit) { waiting.clear(); }));
            }
            if (TakesTouches(*scene->viewManager)) {
                waiting.clear();
                return false;
            }
            for (auto& [what, frames] : waiting) {
                // A loss of focus of the run's own is no ad's doing: the window waits it out.
                if (driver.LosingFocus() || --frames > 0) continue;
                const auto view = scene->viewManager->GetView(scene->viewManager->CurrentView());
                stuck.push_back(what + " (view " + std::to_string(scene->viewManager->CurrentView()) +
                                ", focus " + std::to_string(ApplicationFocus::HasFocus()) +
                                ", input blocked " + std::to_string(view.GlobalRaycastDisabled()) +
                                ", hidden " + std::to_string(view.LocalRaycastDisabled()) + ")");
                frames = TouchWithin;
            }
            return false;
        });
        AutoplayOptions options;
        options.levels = Levels;
        options.focusLossesPerMille = 15;
        options.focusLossSeed = 20261225;
        const bool finished = driver.Run(options);
        runtime.Loop().RemoveSystem(system);
        watch.Dispose();
        ledger.Dispose();
        EXPECT_TRUE(finished) << out.str();
        EXPECT_EQ(driver.FinishedLevels(), Levels);
        EXPECT_TRUE(runtime.FinishSaving());
    }
    EXPECT_TRUE(stuck.empty()) << "no touch reached the game " << TouchWithin
                               << " frames after: " << stuck.front() << " of " << stuck.size();
    const std::string lines = out.str();
    EXPECT_NE(lines.find("ad rewarded completed credits"), std::string::npos) << lines;
    EXPECT_GT(outcomes, 3);

    int rewards = 0;
    int spending = 0;
    for (const CreditMovement& movement : movements) {
        (movement.amount >= 0 ? rewards : spending) += movement.amount;
        if (movement.reason == CreditMovementReason::RewardedVideo) {
            EXPECT_GT(movement.amount, 0);
        }
    }
    Velmo::Engine::SqliteSettingsStore store(dir.Path());
    const std::string guid = store.GetString(Velmo::Common::PersistedKeys::Guid);
    ASSERT_FALSE(guid.empty());
    const auto saved = Velmo::Common::JsonText::Read<Velmo::Common::User::UserData>(store.GetString(guid));
    EXPECT_EQ(saved.credits, start + rewards + spending);
    EXPECT_EQ(saved.progression, Levels);
    // The last level line tells the same balance.
    const auto last = lines.rfind("level ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(lines.find("credits " + std::to_string(saved.credits), last), std::string::npos)
        << lines.substr(last);
}

}  // namespace
