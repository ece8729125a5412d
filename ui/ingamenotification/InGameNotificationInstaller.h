// The banner's own context, under the scene's: its objects, whether it shows, the panel and the
// queue that feeds it.
#pragma once

#include "core/di/IInstaller.h"
#include "ui/ingamenotification/InGameNotificationBanner.h"

namespace InGameNotification {

class InGameNotificationInstaller final : public Velmo::Common::DI::IInstaller {
public:
    explicit InGameNotificationInstaller(const InGameNotificationBanner& banner) : _banner(banner) {}

    // Builds the banner's context as a child of `scene`, which must bind the request stream.
    Velmo::Common::DI::Container& CreateContext(Velmo::Common::DI::Container& scene);
    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    InGameNotificationBanner _banner;
};

}  // namespace InGameNotification
