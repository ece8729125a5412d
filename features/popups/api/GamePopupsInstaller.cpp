/*
 * Extends the base popup installer with the stream that says when a popup space is ready and with
 * two popups' data, each bound under its own id.
 */
#include "features/popups/api/GamePopupsInstaller.h"

#include "features/popups/PopupSpaceReadyStream.h"

namespace DI = Velmo::Common::DI;

namespace Popups {

void GamePopupsInstaller::InstallBindings(DI::Container& container) {
    PopupsInstaller::InstallBindings(container);
    container.BindInterfacesTo<PopupSpaceReadyStream>().AsSingle().NonLazy();
    container.BindInstance(ratePopupData).WithId("RatePopupDataId");
    container.BindInstance(rewardedCacheFailedPopupData).WithId("RewardedBlockingButton");
    // The rating installer is optional; null leaves its bindings out.
    if (ratingInstaller != nullptr) container.Install(*ratingInstaller);
}

}  // namespace Popups
