/*
 * Performs a back step and picks its target, preferring the behaviour because that route decides
 * about the screen capture.
 */
#include "ui/viewmanager/ViewBackNavigation.h"

#include "ui/viewmanager/ViewBehaviour.h"

namespace Velmo::ViewManager {

void ShowBack(ViewManager& manager, int view) {
    if (auto* behaviour = manager.GetView(view).behaviour.Get()) {
        behaviour->AskShowView(ViewManager::Action::Back);
    } else {
        manager.AskShowView(view, ViewManager::Action::Back);
    }
}

int StackedBackTarget(const std::vector<ViewChangeData>& history, const ViewChangeData& entry) {
    // Entries leaving views 1 and then 4 give 4.
    return history.empty() ? entry.viewOut : history.back().viewOut;
}

}  // namespace Velmo::ViewManager
