/*
 * Answers a back press in this view with a Back request for the view given by backId; the change
 * that led here serves only to match the view.
 */
#include "ui/viewmanager/SimpleAndroidViewGoToViewStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Select.h"
#include "ui/viewmanager/NativeBackPresses.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

void SimpleAndroidViewGoToViewStream::Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
                                           IViewChangedStream& viewChangedStream, ViewManager& viewManager,
                                           Common::DI::Id<"currentViewIndex", int> currentViewIndex,
                                           Common::DI::Id<"AndroidBackViewIndexId", int> backId) {
    // Copied to a plain int because the lambda runs when Init has returned and its parameters are
    // gone.
    const int target = backId;
    SetObservable(NativeBackPressesOf(currentViewIndex, nativeBackClicked, viewChangedStream) |
                  Rx::DoOnNext([&viewManager, target](const ViewChangeData&) {
                      viewManager.AskShowView(target, ViewManager::Action::Back);
                  }) |
                  Rx::AsUnitObservable());
}

}  // namespace Velmo::ViewManager
