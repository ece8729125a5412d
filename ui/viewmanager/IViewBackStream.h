// A back-button click of a view, once the view went back.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::ViewManager {

class IViewBackStream : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::ViewManager
