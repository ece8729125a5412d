// Turns what the ads do into analytics events, for the life of the game scene: interstitials and
// banners shown or failed, and each rewarded video's outcome, with the network the SDK names and
// how the machine reaches the internet at that moment.
#pragma once

#include "core/services/IAdNetworkSdk.h"
#include "core/services/INetworkRoute.h"
#include "core/services/ITelemetryAnalytics.h"
#include "core/streams/BaseController.h"
#include "features/analytics/AnalyticsEvents.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "game/ads/IAdNetworkBannerErrorStream.h"
#include "game/ads/IAdNetworkBannerShownStream.h"
#include "game/ads/IAdNetworkInterstitialErrorStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"
#include "game/ads/IRewardedEndedStream.h"

// Holds no event data between callbacks: what it keeps is the set of sources and services, and
// each event is built from the values current when its stream fires.
class AdAnalyticsEventsController final : public Velmo::Common::Rx::BaseController {
public:
    // Keeps the addresses of its arguments and subscribes to nothing yet. Must be called before
    // Initialize.
    void Init(
        Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialShownStream& interstitialShown,
        Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialErrorStream& interstitialError,
        Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerShownStream& bannerShown,
        Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerErrorStream& bannerError,
        Ads::IRewardedEndedStream& rewardedEnded, Velmo::Platform::IAdNetworkSdk& sdk,
        Velmo::Platform::INetworkRoute& route, Velmo::Platform::ITelemetryAnalytics& analytics,
        AttributionIdRefresher& attributionId);
    // Adds five subscriptions on each call, so a second call would log each ad event twice.
    void Initialize() override;

    // Static and without side effects, so the conversion can be used without a controller or its
    // services.
    static RewardedOutcome Outcome(const Ads::AdRewardData& data);

private:
    // Asked anew for each event rather than cached, since the route may come and go during a
    // scene.
    Connexion CurrentConnexion() const;
    void Send(const Telemetry::Analytics::TelemetryEvent& event);

    // The pointers below are not owned. They are null until Init, and the objects must outlive the
    // subscriptions, whose handlers go on using the SDK, route, analytics and attribution id after
    // Initialize returns.
    Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialShownStream* _interstitialShown =
        nullptr;
    Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialErrorStream* _interstitialError =
        nullptr;
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerShownStream* _bannerShown = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerErrorStream* _bannerError = nullptr;
    Ads::IRewardedEndedStream* _rewardedEnded = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    Velmo::Platform::INetworkRoute* _route = nullptr;
    Velmo::Platform::ITelemetryAnalytics* _analytics = nullptr;
    AttributionIdRefresher* _attributionId = nullptr;
};
