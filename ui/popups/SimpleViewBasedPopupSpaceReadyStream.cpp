/*
 * Translates the view entered into its space id, using an optional that is empty for unlisted
 * views and filtered out before it is unwrapped.
 */
#include "ui/popups/SimpleViewBasedPopupSpaceReadyStream.h"

#include "core/rx/operators/Delay.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Where.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <algorithm>
#include <optional>

namespace Popups {

namespace Rx = Velmo::Common::Rx;
using Velmo::ViewManager::ViewChangeData;

void SimpleViewBasedPopupSpaceReadyStream::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
                                                std::vector<PopupsInstaller::ViewAccess>& viewAccesses) {
    // The list is read through this pointer at each change, so it must outlive the stream.
    auto* accesses = &viewAccesses;
    SetObservable(
        viewChangedStream | Rx::Select([accesses](const ViewChangeData& change) -> std::optional<int> {
            // The first match wins: if view 3 is listed for spaces 0 and 1, only 0 becomes ready.
            // Null views are skipped before ViewId is called.
            const auto found = std::find_if(accesses->begin(), accesses->end(), [&](const auto& access) {
                return access.view != nullptr && access.view->ViewId() == change.viewIn;
            });
            if (found == accesses->end()) return std::nullopt;
            return found->space;
        }) |
        Rx::Where([](const std::optional<int>& space) { return space.has_value(); }) |
        Rx::Select([](const std::optional<int>& space) { return *space; }) | Rx::DelayFrame(1));
}

}  // namespace Popups
