// The id of a space each time it becomes ready to show a popup.
#pragma once

#include "core/rx/observable/IObservable.h"

namespace Popups {

class IPopupSpaceReady : public Velmo::Common::Rx::IObservable<int> {};

}  // namespace Popups
