// Every view switch, once, as it happens (no replay).
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/viewmanager/ViewChangeData.h"

namespace Velmo::ViewManager {

class IViewChangedStream : public Common::Rx::IObservable<ViewChangeData> {};

}  // namespace Velmo::ViewManager
