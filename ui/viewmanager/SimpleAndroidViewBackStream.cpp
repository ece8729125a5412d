/*
 * Answers a back press with a Back request for the viewOut of the change that entered this view,
 * then emits a unit.
 */
#include "ui/viewmanager/SimpleAndroidViewBackStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Select.h"
#include "ui/viewmanager/NativeBackPresses.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

void SimpleAndroidViewBackStream::Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
                                       IViewChangedStream& viewChangedStream, ViewManager& viewManager,
                                       Common::DI::Id<"currentViewIndex", int> currentViewIndex) {
    SetObservable(NativeBackPressesOf(currentViewIndex, nativeBackClicked, viewChangedStream) |
                  Rx::DoOnNext([&viewManager](const ViewChangeData& change) {
                      // The change dates from the press: if view 5 was entered from view 2, viewIn
                      // is 5 and the request is for 2.
                      viewManager.AskShowView(change.viewOut, ViewManager::Action::Back);
                  }) |
                  Rx::AsUnitObservable());
}

}  // namespace Velmo::ViewManager
