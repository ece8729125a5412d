/*
 * Wires the device back key to a back step. NativeBackPressesOf gives a ViewChangeData, which is
 * paired with the latest history; StackedBackTarget picks the view from the two and ShowBack shows
 * it. The step is a side effect inside the stream, so it needs a subscriber, which
 * ViewController::Initialize supplies.
 */
#include "ui/viewmanager/StackedAndroidViewBackStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Select.h"
#include "core/streams/RxExtensions.h"
#include "ui/viewmanager/NativeBackPresses.h"
#include "ui/viewmanager/ViewBackNavigation.h"

#include <tuple>

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;
using History = std::vector<ViewChangeData>;

void StackedAndroidViewBackStream::Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
                                        IViewChangedStream& viewChangedStream,
                                        IViewHistoryStream& viewHistoryStream, ViewManager& viewManager,
                                        Common::DI::Id<"currentViewIndex", int> currentViewIndex) {
    // The history only lends its latest value. It must not trigger a step itself, because a back
    // step changes the history in turn.
    SetObservable(NativeBackPressesOf(currentViewIndex, nativeBackClicked, viewChangedStream) |
                  Common::RxExtensions::WithLatestFromToTuple(viewHistoryStream) |
                  Rx::DoOnNext([&viewManager](const std::tuple<ViewChangeData, History>& latest) {
                      const auto& [change, history] = latest;
                      ShowBack(viewManager, StackedBackTarget(history, change));
                  }) |
                  Rx::AsUnitObservable());
}

}  // namespace Velmo::ViewManager
