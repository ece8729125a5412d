// Binds the ad network adapter: the banner, interstitial and rewarded event streams (created when
// first asked for), the two controllers that call the SDK (created at start-up) and, in
// development builds, the three debug controllers.
#pragma once

#include "core/di/IInstaller.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"

namespace Plugins::AdNetwork::Rx::Installers {

class AdNetworkRxInstaller final : public Velmo::Common::DI::IInstaller {
public:
    AdNetworkRxInstaller() = default;
    explicit AdNetworkRxInstaller(AdNetworkDebugOptions options) : _options(options) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    AdNetworkDebugOptions _options;
};

}  // namespace Plugins::AdNetwork::Rx::Installers
