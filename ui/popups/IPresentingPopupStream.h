// Each popup at the moment it is shown: the feature that queued it fills in its content then.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/popups/PopupData.h"

namespace Popups {

class IPresentingPopupStream : public Velmo::Common::Rx::IObservable<PopupData> {};

}  // namespace Popups
