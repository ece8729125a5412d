// The recent switches that "back" walks down, newest last; the latest list at once, then every
// change of it.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/viewmanager/ViewChangeData.h"

#include <vector>

namespace Velmo::ViewManager {

class IViewHistoryStream : public Common::Rx::IObservable<std::vector<ViewChangeData>> {};

}  // namespace Velmo::ViewManager
