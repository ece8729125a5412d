/*
 * Binds the popup chain into a container: the waiting queue, the present and presenting streams,
 * their settings, and the controller whose subscription keeps them running.
 */
#include "ui/popups/PopupsInstaller.h"

#include "core/di/BindingError.h"
#include "ui/popups/PopupWaitingQueueStream.h"
#include "ui/popups/PopupsController.h"
#include "ui/popups/PresentPopupStream.h"
#include "ui/popups/PresentingPopupStream.h"
#include "ui/popups/SimpleViewBasedPopupSpaceReadyStream.h"

namespace DI = Velmo::Common::DI;

namespace Popups {

void PopupsInstaller::InstallBindings(DI::Container& container) {
    // Checked before the first binding, so a missing behaviour leaves the container as it was.
    if (popupViewBehaviour == nullptr) throw DI::BindingError("The popups need their view's behaviour");
    container.BindInterfacesTo<PopupWaitingQueueStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<PresentPopupStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<PresentingPopupStream>().AsSingle().NonLazy();
    container.BindInstance(*popupViewBehaviour).WithId(std::string(PopupBehaviourKey));
    container.BindInstance(dailyBonusPopupData).WithId("DailyBonusPopupData");
    container.BindInstance(spaces);
    // With the flag off, neither viewAccesses nor this readiness stream is bound here, so a type
    // that needs them must get them from another binding.
    if (useViewAccessSpaceReady) {
        container.BindInstance(viewAccesses);
        container.BindInterfacesTo<SimpleViewBasedPopupSpaceReadyStream>().AsSingle().NonLazy();
    }
    container.BindInterfacesAndSelfTo<PopupsController>().AsSingle().NonLazy();
}

}  // namespace Popups
