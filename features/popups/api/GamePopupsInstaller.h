// The game's popup bindings: the base ones, the game's two spaces (start screen and board), and
// the records of the rating popup ("RatePopupDataId") and of the popup a rewarded-video button
// shows when no video could be loaded ("RewardedBlockingButton"). The rating prompt's own
// bindings come from ratingInstaller when it is set.
#pragma once

#include "ui/popups/PopupsInstaller.h"

namespace Popups {

class GamePopupsInstaller final : public PopupsInstaller {
public:
    PopupData ratePopupData;
    PopupData rewardedCacheFailedPopupData;
    Velmo::Common::DI::IInstaller* ratingInstaller = nullptr;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Popups
