/*
 * Listens to five ad streams and logs the events that AnalyticsEvents builds from them. Init
 * stores the sources and services, and Initialize subscribes, so Init has to come first. Each
 * handler reads the connexion and the SDK's network names at that moment, builds its event and
 * passes it to Send, the single way out to analytics. The subscriptions are kept in the base
 * controller's disposable.
 */
#include "features/analytics/AdAnalyticsEventsController.h"

#include "core/rx/Rx.h"

#include <string>

namespace Rx = Velmo::Common::Rx;
namespace Interstitial = Plugins::AdNetwork::Rx::Contracts::Interstitial;
namespace Banner = Plugins::AdNetwork::Rx::Contracts::Banner;

using Telemetry::Analytics::TelemetryEvent;

void AdAnalyticsEventsController::Init(Interstitial::IAdNetworkInterstitialShownStream& interstitialShown,
                                       Interstitial::IAdNetworkInterstitialErrorStream& interstitialError,
                                       Banner::IAdNetworkBannerShownStream& bannerShown,
                                       Banner::IAdNetworkBannerErrorStream& bannerError,
                                       Ads::IRewardedEndedStream& rewardedEnded,
                                       Velmo::Platform::IAdNetworkSdk& sdk,
                                       Velmo::Platform::INetworkRoute& route,
                                       Velmo::Platform::ITelemetryAnalytics& analytics,
                                       AttributionIdRefresher& attributionId) {
    _interstitialShown = &interstitialShown;
    _interstitialError = &interstitialError;
    _bannerShown = &bannerShown;
    _bannerError = &bannerError;
    _rewardedEnded = &rewardedEnded;
    _sdk = &sdk;
    _route = &route;
    _analytics = &analytics;
    _attributionId = &attributionId;
}

// Filled by position, so the order here must follow the field order of RewardedOutcome; three
// neighbouring bools would swap without a compile error.
RewardedOutcome AdAnalyticsEventsController::Outcome(const Ads::AdRewardData& data) {
    return {data.wasShown, data.isError, data.hasReward, data.amount, data.source.source};
}

// The network names are read when the event happens: the SDK's view of its last and next ads moves on.
void AdAnalyticsEventsController::Initialize() {
    _disposable.Add(_interstitialShown->Subscribe([this](Rx::Unit) {
        Send(AnalyticsEvents::InterstitialDisplay(CurrentConnexion(),
                                                  _sdk->NetworkNames().interstitialNextExpected));
    }));
    // The error text is dropped. Unlike the display event above, a failure is reported under the
    // last displayed network, not the next expected one.
    _disposable.Add(_interstitialError->Subscribe([this](const std::string&) {
        Send(AnalyticsEvents::InterstitialDisplayFailed(CurrentConnexion(),
                                                        _sdk->NetworkNames().interstitialLastDisplayed));
    }));
    _disposable.Add(_bannerShown->Subscribe([this](Rx::Unit) {
        Send(AnalyticsEvents::BannerDisplay(CurrentConnexion(), _sdk->NetworkNames().bannerCurrent));
    }));
    _disposable.Add(_bannerError->Subscribe([this](const std::string&) {
        Send(AnalyticsEvents::BannerDisplayFailed(CurrentConnexion(), _sdk->NetworkNames().bannerCurrent));
    }));
    // One outcome may give several events or none; they share one reading of the connexion and
    // network name and are sent in the order built.
    _disposable.Add(_rewardedEnded->Subscribe([this](const Ads::AdRewardData& data) {
        for (const TelemetryEvent& event : AnalyticsEvents::Rewarded(
                 Outcome(data), CurrentConnexion(), _sdk->NetworkNames().rewardedLastDisplayed))
            Send(event);
    }));
}

// Knows just two states: a route of whatever kind counts as LocalArea, so events from this
// controller carry "WIFI" or "None" and not "3G".
Connexion AdAnalyticsEventsController::CurrentConnexion() const {
    return _route->HasRoute() ? Connexion::LocalArea : Connexion::None;
}

void AdAnalyticsEventsController::Send(const TelemetryEvent& event) {
    // Comes before LogEvent for each event, so the attribution id is refreshed ahead of the event
    // and not after it.
    _attributionId->SetAdid();
    _analytics->LogEvent(event);
}
