/*
 * Pairs a press with the latest change, compares its viewIn, then delays the match.
 */
#include "ui/viewmanager/NativeBackPresses.h"

#include "core/rx/operators/Delay.h"
#include "core/rx/operators/Where.h"
#include "core/streams/RxExtensions.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

Rx::Observable<ViewChangeData> NativeBackPressesOf(int view,
                                                   Android::IOnNativeBackClickedAsObservable& presses,
                                                   IViewChangedStream& viewChangedStream) {
    // The view is matched before the delay: if the switch were made at once, the view it enters
    // could match the same press too.
    return presses | Common::RxExtensions::WithLatestFromSelectRight(viewChangedStream) |
           Rx::Where([view](const ViewChangeData& change) { return change.viewIn == view; }) |
           Rx::DelayFrame(1);
}

}  // namespace Velmo::ViewManager
