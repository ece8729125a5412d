/*
 * Turns back-button clicks into back steps: a click is joined with the change that last entered
 * this view, then with the latest history, and ShowBack goes to the view these give.
 */
#include "ui/viewmanager/StackedViewBackStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Select.h"
#include "core/streams/RxExtensions.h"
#include "ui/viewmanager/ViewBackNavigation.h"

#include <tuple>

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;
using History = std::vector<ViewChangeData>;

void StackedViewBackStream::Init(IViewBackByClickStream& viewBackByClickStream,
                                 ICurrentViewAccessStream& currentViewAccessStream,
                                 IViewHistoryStream& viewHistoryStream, ViewManager& viewManager) {
    // A click carries no data, so the entry replaces it before the history is joined. If the
    // newest history entry has viewOut 3, the click leads to view 3.
    SetObservable(viewBackByClickStream |
                  Common::RxExtensions::WithLatestFromSelectRight(currentViewAccessStream) |
                  Common::RxExtensions::WithLatestFromToTuple(viewHistoryStream) |
                  Rx::DoOnNext([&viewManager](const std::tuple<ViewChangeData, History>& latest) {
                      const auto& [entry, history] = latest;
                      ShowBack(viewManager, StackedBackTarget(history, entry));
                  }) |
                  Rx::AsUnitObservable());
}

}  // namespace Velmo::ViewManager
