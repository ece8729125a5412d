// The bindings of the popup queue: the waiting queue, the choice and the presentation, the
// popups view's behaviour ("Popup"), the daily bonus's record and the spaces' popups. With
// useViewAccessSpaceReady, spaces become ready on entering the views of viewAccesses.
#pragma once

#include "core/di/Container.h"
#include "core/di/IInstaller.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/SpacesDefinition.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <string_view>
#include <vector>

namespace Popups {

class PopupsInstaller : public Velmo::Common::DI::IInstaller {
public:
    static constexpr std::string_view PopupBehaviourKey = "Popup";

    // Entering `view` makes `space` ready.
    struct ViewAccess {
        Velmo::ViewManager::ViewBehaviour* view = nullptr;
        int space = 0;
    };

    PopupData dailyBonusPopupData;
    // One per space, in space-id order.
    std::vector<SpacesDefinition> spaces;
    Velmo::ViewManager::ViewBehaviour* popupViewBehaviour = nullptr;
    bool useViewAccessSpaceReady = false;
    std::vector<ViewAccess> viewAccesses;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Popups
