// Whether the banner shows, with its whole history replayed to each subscriber.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "ui/ingamenotification/IInGameNotificationShowingStream.h"

namespace InGameNotification {

// The panel writes through Showing and the controller listens through Subscribe, both on the same
// subject, so a false from the panel becomes a free turn in the controller's queue.
class InGameNotificationShowingStream final : public IInGameNotificationShowingStream,
                                              public IInternalInGameNotificationShowingStream {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInGameNotificationShowingStream,
                                                     IInternalInGameNotificationShowingStream>;

    Velmo::Common::Rx::Disposable Subscribe(Velmo::Common::Rx::Observer<bool> observer) override {
        return _showing.Subscribe(std::move(observer));
    }
    void Showing(bool showing) override { _showing.OnNext(showing); }

private:
    // A finished banner adds two values, true then false, and nothing here trims them.
    Velmo::Common::Rx::ReplaySubject<bool> _showing;
};

}  // namespace InGameNotification
