// One unit for each press of the device back key that is honoured (the Escape key on desktop)
// and that no overlay or popup over the views took.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::Android {

class IOnNativeBackClickedAsObservable : public Common::Rx::IObservable<Common::Rx::Unit> {};

}  // namespace Velmo::Android
