// The popup layer: the screen it covers, captured and dimmed behind it, and one popup space
// (the start screen's) whose single popup is the daily bonus panel: a title, a message, the
// cycle of steps with the one paid now, its amount, the countdown to the next bonus, the button
// that pays it again for a video and the collect button that closes it. The board's space
// holds the rating popup.
#pragma once

#include "app/scenes/views/RatingPopupView.h"
#include "app/scenes/views/ViewElements.h"
#include "features/dailybonus/api/DailyBonusAmountBehavior.h"
#include "features/dailybonus/api/DailyBonusCurrentAmountBehavior.h"
#include "features/dailybonus/api/DailyBonusRewardedButton.h"
#include "features/dailybonus/api/DailyBonusTimingLeftBehaviour.h"
#include "features/dailybonus/api/DailyBonusVisualConfiguration.h"
#include "ui/popups/SpacesDefinition.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <vector>

struct PopupsView {
    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Image* capture = nullptr;
    Velmo::Engine::GameObject* dailyBonusPanel = nullptr;
    Velmo::Engine::Label* dailyBonusAmount = nullptr;
    // The steps of the cycle the panel has room for; a longer cycle shows its first steps.
    static constexpr int CycleSteps = 7;
    std::vector<DailyBonusAmountBehavior*> dailyBonusSteps;
    DailyBonusCurrentAmountBehavior* dailyBonusCurrentAmount = nullptr;
    DailyBonusTimingLeftBehaviour* dailyBonusTimingLeft = nullptr;
    DailyBonusRewardedButton* videoButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* collectButton = nullptr;
    RatingPopupView rating;
    // Space 0 (start screen): entry 0 is the daily bonus panel. Space 1 (board): entry 0 is the
    // rating popup.
    std::vector<Popups::SpacesDefinition> spaces;

    static DailyBonusVisualConfiguration DailyBonusLook(const ViewPalette& palette);
    static PopupsView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);
};
