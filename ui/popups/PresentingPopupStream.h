// Presents each chosen popup: input is blocked at once; 200 ms later the popups view is shown,
// input comes back, the popup's entry is activated (every other entry of every space
// deactivated) and the popup is published.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "engine/loop/Scheduler.h"
#include "ui/popups/IPresentPopupStream.h"
#include "ui/popups/IPresentingPopupStream.h"
#include "ui/popups/SpacesDefinition.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewManager.h"

#include <vector>

namespace Popups {

class PresentingPopupStream final
    : public Velmo::Common::Rx::SharedStream<PopupData, IPresentingPopupStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPresentingPopupStream>;

    static constexpr Velmo::Engine::Duration PresentDelay = std::chrono::milliseconds(200);

    void Init(IPresentPopupStream& presentPopupStream, Velmo::ViewManager::ViewManager& viewManager,
              Velmo::Common::DI::Id<"Popup", Velmo::ViewManager::ViewBehaviour&> popupView,
              std::vector<SpacesDefinition>& spaces);

private:
    static void ActivateEntry(const std::vector<SpacesDefinition>& spaces, const PopupData& data);
};

}  // namespace Popups
