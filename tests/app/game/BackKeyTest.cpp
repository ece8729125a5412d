// The back key as a player meets it in the whole game: only the topmost thing on screen takes a
// press. A full-window ad before anything of the game (closed only when it says it can be, else
// the press does nothing), a popup before the view under it, and the view last.
#include "core/di/Container.h"
#include "engine/ui/Button.h"
#include "game/flow/ViewConstants.h"
#include "platform/sim/ads/AdScreen.h"
#include "platform/sim/ads/SimulatedAdNetwork.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace std::chrono_literals;
using Velmo::Platform::AdScreen;
using Velmo::Platform::SimulatedAdNetwork;
using Velmo::Testing::ScopedEnvironment;

namespace {

class BackKeyGame : public GameSession {
public:
    BackKeyGame() : GameSession({.recipe = {.headless = false}, .frameLimit = 900}) {}

    SimulatedAdNetwork& Network() {
        return dynamic_cast<SimulatedAdNetwork&>(
            runtime.Game()->container->Resolve<Velmo::Platform::IAdNetworkSdk>());
    }
    AdScreen& Ad() { return *runtime.Scenes().Persistent().Find("AdScreen")->GetComponent<AdScreen>(); }
    bool LanguagePanelOpen() { return Object("SettingsView/LanguagePanel")->ActiveInHierarchy(); }

    bool OpenBoard() { return TapUntilShown(*runtime.Game()->playButton, ViewConstants::Gameboard); }
    bool OpenSettings() { return TapUntilShown(*runtime.Game()->settingsButton, ViewConstants::Settings); }
    // An interstitial over the board, left playing for `watched` of its 2 s.
    bool InterstitialOverBoard(std::chrono::milliseconds watched) {
        if (!OpenBoard() || !StepUntil([this] { return Network().InterstitialIsReady(); })) return false;
        Network().InterstitialShow();
        runtime.Loop().Advance(watched);
        return Ad().IsPlaying();
    }
};

struct BackCase {
    const char* name;
    // Brings the game to the screen the press lands on.
    std::function<bool(BackKeyGame&)> arrange;
    // Who took the press: the ad playing on (true) or closed (false); ...
    bool adPlaying;
    // ... the language panel still open; and the view shown afterwards.
    bool panelOpen;
    int view;
};

TEST(BackKey, OnlyTheTopmostOwnerTakesAPress) {
    const ScopedEnvironment fill("VELMO_ADS_FILL_RATE", "1");
    const ScopedEnvironment errors("VELMO_ADS_ERROR_RATE", "0");
    const ScopedEnvironment latency("VELMO_ADS_LOAD_LATENCY_MS", "300");
    const ScopedEnvironment length("VELMO_ADS_VIDEO_LENGTH_MS", "2000");
    const std::vector<BackCase> cases{
        {"an ad that cannot be closed yet ignores it, and the board under it stays",
         [](BackKeyGame& g) { return g.InterstitialOverBoard(500ms); }, true, false,
         ViewConstants::Gameboard},
        {"an ad that can be closed closes, and the board under it stays",
         [](BackKeyGame& g) { return g.InterstitialOverBoard(2100ms); }, false, false,
         ViewConstants::Gameboard},
        {"the language popup closes, and the settings stay",
         [](BackKeyGame& g) {
             return g.OpenSettings() && g.Tap("SettingsView/Content/LanguageButton") && g.LanguagePanelOpen();
         },
         false, false, ViewConstants::Settings},
        {"with no popup, the settings go back", [](BackKeyGame& g) { return g.OpenSettings(); }, false, false,
         ViewConstants::Splash},
        {"with nothing over it, the board goes to the start screen",
         [](BackKeyGame& g) { return g.OpenBoard(); }, false, false, ViewConstants::Splash},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        BackKeyGame game;
        ASSERT_NE(game.EnterGame(), nullptr);
        ASSERT_TRUE(c.arrange(game));
        game.PressBack();
        game.runtime.Loop().StepFrames(10);
        EXPECT_EQ(game.Ad().IsPlaying(), c.adPlaying);
        EXPECT_EQ(game.LanguagePanelOpen(), c.panelOpen);
        EXPECT_EQ(game.Shown(), c.view);
    }
}

}  // namespace
