// The application's configuration asset: start-up values, store and share addresses, the ad and
// attribution keys (secrets, never printed) and the path of the built-in remote configuration.
#pragma once

#include "core/config/Secret.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmo::Common {

struct ApplicationConfigField;

class ApplicationConfig {
public:
    // The attribution SDK always runs in production, at its most silent log level.
    static constexpr std::string_view AttributionEnvironment = "production";
    static constexpr std::string_view AttributionLogLevel = "suppress";
    // The built-in remote configuration is a few kilobytes; anything near this is not one.
    static constexpr std::size_t MaxDefaultRemoteConfigBytes = 1024 * 1024;

    int startingCredits = 0;
    Secret<std::string> adNetworkAndroidAppKey;
    Secret<std::string> adNetworkIosAppKey;
    bool defaultVibrationOnIos = true;
    bool defaultVibrationOnAndroid = false;
    std::string attributionShareTracker;
    Secret<std::string> attributionToken;
    bool useAttributionSignature = false;
    Secret<std::int64_t> secretId;
    Secret<std::int64_t> info1;
    Secret<std::int64_t> info2;
    Secret<std::int64_t> info3;
    Secret<std::int64_t> info4;
    std::string androidApplicationId;
    std::string iosApplicationId;
    std::string contactMail;
    std::string defaultRemoteConfig;  // path of the text asset
    std::string devRemoteConfig;      // path of the text asset; not read by the game
    int targetFps = 60;
    bool hideIosStatusBar = true;
    bool forceSetAccepted = false;
    bool gdprCloseIsAccepted = true;
    std::string storeWebAddress;         // e.g. "https://store.example"
    std::string attributionLinkAddress;  // the attribution service's short-link address
    std::string developerStoreName;      // the maker's name on the store, for its developer page
    // http(s) address of the remote configuration service; empty: the simulated service.
    Secret<std::string> remoteConfigUrl;
    // The last fetched values; empty: in the data folder the player chose, else the user's cache folder.
    std::string remoteConfigCacheFile;
    // Where analytics events go: "file" (events.jsonl in the data folder; also when empty),
    // "http" (uploaded to analyticsUrl), "log" or "off".
    std::string analyticsSink;
    // http(s) address the "http" sink uploads to, and its bearer key.
    Secret<std::string> analyticsUrl;
    Secret<std::string> analyticsKey;

    // The built-in remote configuration text; throws ApplicationConfigError when it cannot be read.
    std::string DefaultRemoteConfig() const;
    // The derived addresses escape the identifiers they place; the bases are checked by the
    // actions that open them (AddressText::WebBaseProblem).
    std::string RatingUri() const;
    std::string DeveloperPageUri() const;
    bool DefaultVibrationOn() const;
    std::string AttributionShareLink() const;

    // Every field for the log, with secrets shown only as <set> or <empty>.
    std::string RedactedText() const;

    // The fields in asset order, for reading and printing them uniformly.
    static const std::vector<ApplicationConfigField>& Fields();
};

struct ApplicationConfigField {
    using Member =
        std::variant<int ApplicationConfig::*, bool ApplicationConfig::*, std::string ApplicationConfig::*,
                     Secret<std::string> ApplicationConfig::*, Secret<std::int64_t> ApplicationConfig::*>;

    std::string_view name;
    Member member;
};

}  // namespace Velmo::Common
