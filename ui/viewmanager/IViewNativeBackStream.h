// A device back press that a view handled.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::ViewManager {

class IViewNativeBackStream : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::ViewManager
