// The banner's queue: requests show one at a time, in the order they came, each as soon as the
// banner before it has gone.
#pragma once

#include "core/di/Lifecycle.h"
#include "core/rx/disposables/CompositeDisposable.h"

namespace InGameNotification {

struct IInGameNotificationStream;
struct IInGameNotificationShowingStream;
class InGameNotificationPanel;

class InGameNotificationController final : public Velmo::Common::DI::IInitializable,
                                           public Velmo::Common::DI::IDisposable {
public:
    void Init(IInGameNotificationStream& requests, IInGameNotificationShowingStream& showing,
              InGameNotificationPanel& panel);
    void Initialize() override;
    void Dispose() override;

private:
    IInGameNotificationStream* _requests = nullptr;
    IInGameNotificationShowingStream* _showing = nullptr;
    InGameNotificationPanel* _panel = nullptr;
    Velmo::Common::Rx::CompositeDisposable _disposable;
};

}  // namespace InGameNotification
