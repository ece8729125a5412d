// The game scene's side of the banner: the stream every feature raises notifications on.
#pragma once

#include "core/di/IInstaller.h"

namespace InGameNotification {

class InGameNotificationSceneInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace InGameNotification
