/*
 * Folds the switches into a bounded list from which the stacked back streams take their target:
 * forward steps push, back steps pop.
 */
#include "ui/viewmanager/ViewHistoryStream.h"

#include "core/rx/operators/Scan.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

void ViewHistoryStream::Init(IViewChangedStream& viewChangedStream,
                             Common::Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    SetObservable(viewChangedStream |
                  Common::Rx::Scan(std::vector<ViewChangeData>{}, &ViewHistoryStream::Fold));
}

std::vector<ViewChangeData> ViewHistoryStream::Fold(std::vector<ViewChangeData> history,
                                                    const ViewChangeData& change) {
    if (change.action == ViewManager::ActionName(ViewManager::Action::Back)) {
        // A back step on an empty history is legal and leaves it empty.
        if (!history.empty()) history.pop_back();
        return history;
    }
    history.push_back(change);
    // The size check keeps end() - MaxHistory inside the vector. With 21 entries it points at the
    // second, so just the oldest goes.
    if (history.size() > MaxHistory) history.erase(history.begin(), history.end() - MaxHistory);
    return history;
}

}  // namespace Velmo::ViewManager
