// A click of any button that opens a view.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::ViewManager {

class IViewAccessByClickStream : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::ViewManager
