// Development builds: logs and toasts every banner event.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "game/ads/IAdNetworkBannerClickedStream.h"
#include "game/ads/IAdNetworkBannerErrorStream.h"
#include "game/ads/IAdNetworkBannerLoadedStream.h"
#include "game/ads/IAdNetworkBannerShownStream.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

// Listens to the same streams as the game, so a line marks the delivery of an event and not the
// moment the SDK raised it: a loaded event raised without focus is logged once focus is back.
class BannerDebugController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;

    // Only addresses are stored, so the streams and the SDK have to outlive this controller's
    // subscriptions.
    void Init(Contracts::Banner::IAdNetworkBannerClickedStream& adNetworkBannerClickedStream,
              Contracts::Banner::IAdNetworkBannerErrorStream& adNetworkBannerErrorStream,
              Contracts::Banner::IAdNetworkBannerLoadedStream& adNetworkBannerLoadedStream,
              Contracts::Banner::IAdNetworkBannerShownStream& adNetworkBannerShownStream,
              Velmo::Platform::IAdNetworkSdk& sdk);
    // Call once, after Init; a second call would add a second set of subscriptions and double each
    // line and toast.
    void Initialize() override;

private:
    Contracts::Banner::IAdNetworkBannerClickedStream* _clicked = nullptr;
    Contracts::Banner::IAdNetworkBannerErrorStream* _error = nullptr;
    Contracts::Banner::IAdNetworkBannerLoadedStream* _loaded = nullptr;
    Contracts::Banner::IAdNetworkBannerShownStream* _shown = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
