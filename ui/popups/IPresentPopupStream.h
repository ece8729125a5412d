// Each popup chosen for presentation; ShowNow presents one at once, past the queue and the
// readiness of its space.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "ui/popups/PopupData.h"

namespace Popups {

class IPresentPopupStream : public Velmo::Common::Rx::IObservable<PopupData> {
public:
    virtual void ShowNow(const PopupData& data) = 0;
};

}  // namespace Popups
