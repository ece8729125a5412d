// Where a back step leads: shows a view with the Back action, through its behaviour when it has
// one (else through the manager's fallback), and the target of a stacked back step.
#pragma once

#include "ui/viewmanager/ViewChangeData.h"
#include "ui/viewmanager/ViewManager.h"

#include <vector>

namespace Velmo::ViewManager {

void ShowBack(ViewManager& manager, int view);
// The view left by the newest history entry; with an empty history, the view `entry` came from.
int StackedBackTarget(const std::vector<ViewChangeData>& history, const ViewChangeData& entry);

}  // namespace Velmo::ViewManager
