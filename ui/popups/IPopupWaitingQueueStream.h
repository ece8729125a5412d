// The popups waiting for their space, as a queue that publishes its whole list after each change.
#pragma once

#include "core/streams/IProducerConsummerObservable.h"
#include "ui/popups/PopupData.h"

namespace Popups {

class IPopupWaitingQueueStream : public Velmo::Common::Rx::IProducerConsummerObservable<PopupData> {};

}  // namespace Popups
