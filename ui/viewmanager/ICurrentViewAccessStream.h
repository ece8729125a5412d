// The switches into one view (the view of the context that binds it); no replay.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/viewmanager/ViewChangeData.h"

namespace Velmo::ViewManager {

class ICurrentViewAccessStream : public Common::Rx::IObservable<ViewChangeData> {};

}  // namespace Velmo::ViewManager
