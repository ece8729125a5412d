// The ad events as the analytics service receives them: which source gives which events, with the
// network the SDK names at that moment and the connexion the route service reports.
#include "features/analytics/AdAnalyticsEventsController.h"
#include "tests/features/analytics/RecordingAnalytics.h"
#include "tests/support/RaisedStream.h"

#include "core/rx/Rx.h"
#include "core/services/IAttribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rx = Velmo::Common::Rx;
namespace Interstitial = Plugins::AdNetwork::Rx::Contracts::Interstitial;
namespace Banner = Plugins::AdNetwork::Rx::Contracts::Banner;
using AnalyticsTest::RecordingAnalytics;
using Velmo::Testing::RaisedStream;

namespace {

// Only the names matter here. They are returned as a copy of the current value, so a test can
// change them between two events.
class NamingSdk final : public Velmo::Platform::IAdNetworkSdk {
public:
    Velmo::Platform::AdNetworkNames names;

    void SetAndroidAppKey(const std::string&) override {}
    void SetIosAppKey(const std::string&) override {}
    void InterstitialInit() override {}
    bool InterstitialIsReady() override { return false; }
    void InterstitialShow() override {}
    void RewardedFetch() override {}
    bool RewardedIsReady() override { return false; }
    void RewardedShow() override {}
    void BannerLoad(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override {}
    void BannerShow(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override {}
    void BannerHide() override {}
    int BannerHeight() override { return 0; }
    int BannerReservedHeight() override { return 0; }
    Velmo::Platform::AdNetworkNames NetworkNames() override { return names; }
    void NativeLog(std::string_view) override {}
    void NativeToast(std::string_view) override {}
    HandlerId AddHandler(Velmo::Platform::AdNetworkEvent, Handler) override { return 0; }
    void RemoveHandler(HandlerId) override {}
    void SetConsent(bool) override {}
};

// The connexion in an event depends on this flag, which a test may flip at any moment after the
// controller has started.
struct ChosenRoute final : Velmo::Platform::INetworkRoute {
    bool route = true;
    bool HasRoute() override { return route; }
};

// Lets the attribution object of the fixture be initialised without a real service behind it.
struct NoAttribution final : Velmo::Platform::IAttribution {
    Velmo::Platform::AttributionStart Start(const Velmo::Platform::AttributionConfig&) override {
        return {true, {}};
    }
    std::string DeviceId() const override { return {}; }
};

// Wires the real controller to raised streams and a recording analytics service. A test raises a
// source and compares the lines of Events, which hold the recorded events in order.
class AdAnalyticsEvents : public ::testing::Test {
protected:
    AdAnalyticsEvents() {
        // The names that are filled in all differ, so a line shows which field it was read from: a
        // shown interstitial gives NextInter, a failed one LastInter, and the banner events
        // BannerNet.
        sdk.names = {"BannerNet", "", "LastInter", "NextInter", "LastRewarded", "NextRewarded"};
        // The controller is given this object in the next call, so it is initialised first.
        attribution.Init(noAttribution, analytics);
        controller.Init(interstitialShown, interstitialError, bannerShown, bannerError, rewardedEnded, sdk,
                        route, analytics, attribution);
        // Comes after Init has handed over the streams and services, and before any test raises an
        // event.
        controller.Initialize();
    }
    // Runs before the members are destroyed, so the streams the controller listens to still exist
    // when it lets go of them.
    ~AdAnalyticsEvents() override { controller.Dispose(); }

    // Each event as "name connexion ad_type ad_network".
    std::vector<std::string> Events() const {
        // Reduces each event to its name and three of its parameters, in the order they were
        // added. Other parameters, such as an error text, are left out of the comparison.
        std::vector<std::string> lines;
        for (const auto& event : analytics.events) {
            std::string line = event.name;
            for (const auto& parameter : event.parameters) {
                const std::string& key = parameter.Key();
                if (key != "connexion" && key != "ad_type" && key != "ad_network") continue;
                // "key":"value"
                const std::string json = parameter.ToJsonString();
                // Cuts the value out of its quotes. The key plus 4 characters (three quotes and a
                // colon) come before it and one quote after it. For "ad_type":"banner" the length
                // is 18, so the cut starts at 11 and takes 18 - 7 - 5 = 6 characters. This works
                // only for string values; a number would lose characters.
                line += " " + json.substr(key.size() + 4, json.size() - key.size() - 5);
            }
            lines.push_back(line);
        }
        return lines;
    }

    // The streams and services come before the controller that uses them, so they are constructed
    // earlier and destroyed later.
    RaisedStream<Interstitial::IAdNetworkInterstitialShownStream, Rx::Unit> interstitialShown;
    RaisedStream<Interstitial::IAdNetworkInterstitialErrorStream, std::string> interstitialError;
    RaisedStream<Banner::IAdNetworkBannerShownStream, Rx::Unit> bannerShown;
    RaisedStream<Banner::IAdNetworkBannerErrorStream, std::string> bannerError;
    RaisedStream<Ads::IRewardedEndedStream, Ads::AdRewardData> rewardedEnded;
    NamingSdk sdk;
    ChosenRoute route;
    RecordingAnalytics analytics;
    NoAttribution noAttribution;
    AttributionIdRefresher attribution;
    AdAnalyticsEventsController controller;
};

TEST_F(AdAnalyticsEvents, EachSourceGivesItsEventsWithTheNetworkTheSdkNames) {
    interstitialShown.Raise();
    interstitialError.Raise("no fill");
    bannerShown.Raise();
    bannerError.Raise("timeout");
    // One source serves all four endings, so differences between their lines come from the ending
    // alone.
    const Plugins::AdNetwork::Rx::RewardedAdSourceType source{"DiamondReward", false, true, 15};
    rewardedEnded.Raise(Ads::AdRewardData::Watched(source, 15));
    rewardedEnded.Raise(Ads::AdRewardData::Failed(source));
    rewardedEnded.Raise(Ads::AdRewardData::ClosedEarly(source));
    rewardedEnded.Raise(Ads::AdRewardData::NotAvailable(source));
    // Four lines come from the interstitial and banner raises and five from the four rewarded
    // endings. The whole list is compared, so a missing, repeated or reordered event fails, and
    // advertisement_display_ended may appear only once.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "advertisement_display WIFI interstitial NextInter",
                            "advertisement_display_failed WIFI interstitial LastInter",
                            "advertisement_display WIFI banner BannerNet",
                            "advertisement_display_failed WIFI banner BannerNet",
                            "advertisement_display WIFI rewardedvideo LastRewarded",
                            "advertisement_display_ended WIFI rewardedvideo LastRewarded",
                            "advertisement_display WIFI rewardedvideo LastRewarded",
                            "advertisement_display_failed WIFI rewardedvideo LastRewarded",
                            "advertisement_display WIFI rewardedvideo LastRewarded",
                        }));
}

TEST_F(AdAnalyticsEvents, WithoutARouteTheConnexionIsNone) {
    // Changed after the controller was initialised, so the test also shows that the route is asked
    // for at the time of the event and not remembered from the start.
    route.route = false;
    bannerShown.Raise();
    // The network is still named without a route; only the connexion changes.
    EXPECT_EQ(Events(), std::vector<std::string>{"advertisement_display None banner BannerNet"});
}

}  // namespace
