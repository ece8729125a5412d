// The popup waiting queue: a record that is waiting already is refused with a warning.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/ProducerConsummerObservable.h"
#include "ui/popups/IPopupWaitingQueueStream.h"

namespace Popups {

class PopupWaitingQueueStream final
    : public Velmo::Common::Rx::ProducerConsummerObservable<PopupData, IPopupWaitingQueueStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPopupWaitingQueueStream>;
};

}  // namespace Popups
