/*
 * Runs the steps of a presentation around a delay. Raycasts go off before the delay; show, unblock
 * and entry activation follow it in that order, ahead of the subscribers. The lambdas keep
 * references, so the view manager, the view and the spaces must outlive the stream.
 */
#include "ui/popups/PresentingPopupStream.h"

#include "core/rx/operators/Delay.h"
#include "core/rx/operators/Do.h"

namespace DI = Velmo::Common::DI;

namespace Popups {

namespace Rx = Velmo::Common::Rx;
using Velmo::ViewManager::ViewBehaviour;
using Velmo::ViewManager::ViewManager;

void PresentingPopupStream::Init(IPresentPopupStream& presentPopupStream, ViewManager& viewManager,
                                 DI::Id<"Popup", ViewBehaviour&> popupView,
                                 std::vector<SpacesDefinition>& spaces) {
    ViewBehaviour& view = popupView;
    SetObservable(presentPopupStream |
                  Rx::DoOnNext([&viewManager](const PopupData&) { viewManager.SetRaycastEnabled(false); }) |
                  Rx::Delay(PresentDelay) |
                  Rx::DoOnNext([&viewManager, &view, &spaces](const PopupData& data) {
                      view.AskShowView(data.Action);
                      viewManager.SetRaycastEnabled(true);
                      ActivateEntry(spaces, data);
                  }));
}

void PresentingPopupStream::ActivateEntry(const std::vector<SpacesDefinition>& spaces,
                                          const PopupData& data) {
    for (std::size_t space = 0; space < spaces.size(); ++space) {
        const auto& entries = spaces[space].spaces;
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            // Both positions must match: with spaceId 1 and id 0, only entry 0 of space 1 is
            // shown; a pair that matches no entry hides them all.
            const bool shown = static_cast<int>(space) == data.spaceId && static_cast<int>(entry) == data.id;
            entries[entry].SetActive(shown);
        }
    }
}

}  // namespace Popups
