// An access click of a view, once the view was asked to show.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::ViewManager {

class IViewAccessedStream : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::ViewManager
