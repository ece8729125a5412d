/*
 * Narrows the view changes to those whose viewIn is this context's index, copied to a plain int
 * for a filter that outlives Init.
 */
#include "ui/viewmanager/CurrentViewAccessStream.h"

#include "core/rx/operators/Where.h"

namespace Velmo::ViewManager {

void CurrentViewAccessStream::Init(IViewChangedStream& viewChangedStream,
                                   Common::DI::Id<"currentViewIndex", int> currentViewIndex) {
    const int view = currentViewIndex;
    SetObservable(viewChangedStream |
                  Common::Rx::Where([view](const ViewChangeData& change) { return change.viewIn == view; }));
}

}  // namespace Velmo::ViewManager
