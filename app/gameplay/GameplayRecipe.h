// Which parts a gameplay-only composition holds beyond the level flow, the board and the hints,
// and how its player starts.
#pragma once

#include "core/services/IAttribution.h"
#include "core/services/ITelemetryAnalytics.h"
#include "features/hints/api/UseHintButtonBehaviour.h"
#include "game/feedback/IHaptics.h"
#include "game/flow/LevelJumpOptions.h"
#include "game/flow/PracticeRequest.h"
#include "game/user/WallClock.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"
#include "ui/popups/PopupData.h"

#include <optional>

struct GameplayRecipe {
    // The analytics service and attribution the game composes its analytics from.
    struct Analytics {
        Velmo::Platform::ITelemetryAnalytics& analytics;
        Velmo::Platform::IAttribution& attribution;
    };

    // The settings screen's language buttons and sound, vibration, consent and usage switches, bound
    // and wired as the game scene does, over the haptics the board's vibration requests play on.
    struct Preferences {
        IHaptics& haptics;
        // The game's default for the vibration switch.
        bool defaultVibrationOn = false;
    };

    // The daily bonus as the game scene binds it, offered through a popup queue and presenting
    // stream that stand in for the popups view's; both must outlive the composition.
    struct DailyBonus {
        Popups::IPopupWaitingQueueStream& queue;
        Popups::IPresentingPopupStream& presenting;
        Popups::PopupData popup;
    };

    int startingCredits = 100;
    UseHintButtonBehaviour::Method hintMethod = UseHintButtonBehaviour::Method::Interactable;
    // The debug console's level jump; none: no jump is composed. Must outlive the composition.
    LevelJumpOptions* levelJump = nullptr;
    // The analytics as the game composes them, following the stage's language; none: not composed.
    // Both must outlive the composition.
    std::optional<Analytics> analytics{};
    // The boards of shared codes to open; none: no code is ever opened. Must outlive the composition.
    PracticeRequest* practice = nullptr;
    // None: no preferences are composed, and the player's language is the stage's. The haptics
    // must outlive the composition.
    std::optional<Preferences> preferences{};
    // None: no daily bonus is composed.
    std::optional<DailyBonus> dailyBonus{};
    // The run's wall clock from the composition's start on, so that what the scene stores at its
    // start is stamped by it; empty: the system's.
    Velmo::Common::WallClock::Clock clock{};
};
