// A click of any back button of a view.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::ViewManager {

class IViewBackByClickStream : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::ViewManager
