/*
 * Pairs each back click with the latest entry into this view and hands that entry's viewOut to
 * ShowBack.
 */
#include "ui/viewmanager/SimpleViewBackStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Select.h"
#include "core/streams/RxExtensions.h"
#include "ui/viewmanager/ViewBackNavigation.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

void SimpleViewBackStream::Init(IViewBackByClickStream& viewBackByClickStream,
                                ICurrentViewAccessStream& currentViewAccessStream, ViewManager& viewManager) {
    // The access stream carries only entries into this view, so switches between other views do
    // not replace the remembered origin.
    SetObservable(
        viewBackByClickStream | Common::RxExtensions::WithLatestFromSelectRight(currentViewAccessStream) |
        Rx::DoOnNext([&viewManager](const ViewChangeData& entry) { ShowBack(viewManager, entry.viewOut); }) |
        Rx::AsUnitObservable());
}

}  // namespace Velmo::ViewManager
