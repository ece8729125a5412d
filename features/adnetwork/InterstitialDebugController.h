// Development builds: logs and toasts every interstitial event.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "game/ads/IAdNetworkInterstitialCachedStream.h"
#include "game/ads/IAdNetworkInterstitialClickedStream.h"
#include "game/ads/IAdNetworkInterstitialErrorStream.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

// Declares a debug listener for the interstitial life cycle: cached, clicked, error, hidden and
// shown. Init receives the five event streams and the SDK as references, and Initialize, the
// BaseController hook, takes none, so whatever it needs has to be in the members by then.
// Interfaces is an empty list, so the class offers no interface of its own to the container.
class InterstitialDebugController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;

    // The references must be to objects that outlive this controller, since the members meant for
    // them are plain pointers and own nothing.
    void Init(
        Contracts::Interstitial::IAdNetworkInterstitialCachedStream& adNetworkInterstitialCachedStream,
        Contracts::Interstitial::IAdNetworkInterstitialClickedStream& adNetworkInterstitialClickedStream,
        Contracts::Interstitial::IAdNetworkInterstitialErrorStream& adNetworkInterstitialErrorStream,
        Contracts::Interstitial::IAdNetworkInterstitialHiddenStream& adNetworkInterstitialHiddenStream,
        Contracts::Interstitial::IAdNetworkInterstitialShownStream& adNetworkInterstitialShownStream,
        Velmo::Platform::IAdNetworkSdk& sdk);
    void Initialize() override;

private:
    // The six pointers are null from construction, so the object is not usable before Init.
    Contracts::Interstitial::IAdNetworkInterstitialCachedStream* _cached = nullptr;
    Contracts::Interstitial::IAdNetworkInterstitialClickedStream* _clicked = nullptr;
    Contracts::Interstitial::IAdNetworkInterstitialErrorStream* _error = nullptr;
    Contracts::Interstitial::IAdNetworkInterstitialHiddenStream* _hidden = nullptr;
    Contracts::Interstitial::IAdNetworkInterstitialShownStream* _shown = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
