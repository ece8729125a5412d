// The ad mediation SDK as the game calls it: the operations the ad network adapter, the banner,
// the consent switch and analytics use, and the events it raises. Events may be raised on any
// thread; the adapter moves them to the main thread. The consent calls are its IAdConsent part.
#pragma once

#include "core/services/IAdConsent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Velmo::Platform {

enum class AdNetworkEvent {
    BannerClicked,
    BannerError,
    BannerLoaded,
    BannerShown,
    InterstitialCached,
    InterstitialClicked,
    InterstitialError,
    InterstitialHidden,
    // A cache attempt that brought nothing; no show was asked for. InterstitialError is a show
    // that failed.
    InterstitialLoadFailed,
    InterstitialShown,
    RewardedClicked,
    RewardedCompleted,
    RewardedError,
    RewardedFetchError,
    RewardedFetched,
    RewardedHidden,
    RewardedShown,
};

enum class BannerSize { Automatic };
enum class BannerPosition { Bottom };

// What the network reports it served and means to serve next, as it names them.
struct AdNetworkNames {
    std::string bannerCurrent;
    std::string bannerExpected;
    std::string interstitialLastDisplayed;
    std::string interstitialNextExpected;
    std::string rewardedLastDisplayed;
    std::string rewardedNextExpected;
};

class IAdNetworkSdk : public IAdConsent {
public:
    // The error code for the error events, empty for the others.
    using Handler = std::function<void(const std::string& errorCode)>;
    using HandlerId = std::uint64_t;

    virtual void SetAndroidAppKey(const std::string& key) = 0;
    virtual void SetIosAppKey(const std::string& key) = 0;

    virtual void InterstitialInit() = 0;
    virtual bool InterstitialIsReady() = 0;
    virtual void InterstitialShow() = 0;

    virtual void RewardedFetch() = 0;
    virtual bool RewardedIsReady() = 0;
    virtual void RewardedShow() = 0;

    virtual void BannerLoad(BannerSize size, BannerPosition position) = 0;
    virtual void BannerShow(BannerSize size, BannerPosition position) = 0;
    virtual void BannerHide() = 0;
    // In screen pixels; 0 while no banner is on screen.
    virtual int BannerHeight() = 0;
    // In screen pixels: the room a banner of the automatic size takes on this screen, known
    // before any banner loads; 0 when the network cannot tell.
    virtual int BannerReservedHeight() = 0;

    virtual AdNetworkNames NetworkNames() = 0;

    virtual void NativeLog(std::string_view text) = 0;
    virtual void NativeToast(std::string_view text) = 0;

    // The handler may be called on any thread until RemoveHandler returns; once it has returned
    // the handler is never called again. A handler must not call back into the SDK.
    virtual HandlerId AddHandler(AdNetworkEvent event, Handler handler) = 0;
    virtual void RemoveHandler(HandlerId id) = 0;
};

}  // namespace Velmo::Platform
