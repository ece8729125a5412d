// True when a banner starts showing, false once it has gone; a new subscriber hears the whole
// history first.
#pragma once

#include "core/rx/observable/IObservable.h"

namespace InGameNotification {

struct IInGameNotificationShowingStream : Velmo::Common::Rx::IObservable<bool> {};

// The banner's own side: it reports when it shows and when it has gone.
struct IInternalInGameNotificationShowingStream {
    virtual ~IInternalInGameNotificationShowingStream() = default;
    virtual void Showing(bool showing) = 0;
};

}  // namespace InGameNotification
