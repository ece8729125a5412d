/*
 * Adds the game's own popup bindings, the ready signal and the data of two popups, to those of the
 * base installer.
 */
#include "features/popups/GamePopupsInstaller.h"

#include "features/popups/PopupSpaceReadyStream.h"

namespace Popups {

void GamePopupsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // This override replaces the base version, whose bindings would be missing without the
    // explicit call.
    PopupsInstaller::InstallBindings(container);
    container.BindInterfacesTo<PopupSpaceReadyStream>().AsSingle().NonLazy();
    container.BindInstance(ratePopupData).WithId("RatePopupDataId");
    container.BindInstance(rewardedCacheFailedPopupData).WithId("RewardedBlockingButton");
    if (ratingInstaller != nullptr) container.Install(*ratingInstaller);
}

}  // namespace Popups
