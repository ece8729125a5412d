/*
 * Derives addresses, the built-in remote configuration text and a printable form from the
 * configuration's fields. The table of member pointers at the end drives the printing here and the
 * reading in the loader, so both work from one list of names. Printing visits each pointer's
 * variant and chooses the format by the field's type at compile time.
 */
#include "core/config/ApplicationConfig.h"

#include "core/config/AddressText.h"
#include "core/config/ApplicationConfigError.h"
#include "engine/io/BoundedFileReader.h"

#include <fmt/format.h>

namespace Velmo::Common {

namespace {

template <typename>
constexpr bool IsSecret = false;
template <typename T>
constexpr bool IsSecret<Secret<T>> = true;

// The visited member pointer is applied to `config`, and its value type selects one branch below.
std::string FieldText(const ApplicationConfig& config, const ApplicationConfigField& field) {
    return std::visit(
        [&config](auto member) -> std::string {
            const auto& value = config.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            // Secrets of both kinds, text and number, stop at this branch, so their values never
            // reach the formatter.
            if constexpr (IsSecret<Value>) {
                return value.IsSet() ? "<set>" : "<empty>";
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return fmt::format("\"{}\"", value);
            } else {
                return fmt::format("{}", value);
            }
        },
        field.member);
}

}  // namespace

// The file is read again on each call; nothing is cached.
std::string ApplicationConfig::DefaultRemoteConfig() const {
    if (defaultRemoteConfig.empty()) throw ApplicationConfigError("defaultRemoteConfig names no file");
    auto read = Engine::BoundedFileReader::Read(defaultRemoteConfig, MaxDefaultRemoteConfigBytes);
    if (!read.Ok())
        throw ApplicationConfigError("Cannot read the default remote configuration: " + read.error);
    // `read.text` is a member, not a local variable, so without the move the return would copy the
    // text.
    return std::move(read.text);
}

std::string ApplicationConfig::RatingUri() const {
    return fmt::format("{}/store/apps/details?id={}", storeWebAddress,
                       AddressText::Escape(androidApplicationId));
}

// Escaping keeps the name inside the id parameter: "A & B" becomes "A%20%26%20B", where a bare "&"
// would begin another parameter.
std::string ApplicationConfig::DeveloperPageUri() const {
    return fmt::format("{}/store/apps/developer?id={}", storeWebAddress,
                       AddressText::Escape(developerStoreName));
}

// The desktop build follows the Android branch.
bool ApplicationConfig::DefaultVibrationOn() const {
    return defaultVibrationOnAndroid;
}

// A "/" in the tracker becomes "%2F", so it stays a single path segment.
std::string ApplicationConfig::AttributionShareLink() const {
    return fmt::format("{}/{}", attributionLinkAddress, AddressText::Escape(attributionShareTracker));
}

std::string ApplicationConfig::RedactedText() const {
    std::string text = "ApplicationConfig{";
    for (const auto& field : Fields()) {
        // Only the opening text ends in "{": strings are closed by a quote, so even a value ending
        // in "{" still gets its comma.
        if (text.back() != '{') text += ", ";
        text += fmt::format("{}={}", field.name, FieldText(*this, field));
    }
    return text + "}";
}

// Built on the first call and kept until the program ends, so pointers to its entries stay valid.
// A new configuration field must be added here too, or the loader reports it as unknown, its
// environment variable is not looked up and RedactedText leaves it out.
const std::vector<ApplicationConfigField>& ApplicationConfig::Fields() {
    using C = ApplicationConfig;
    static const std::vector<ApplicationConfigField> fields{
        {"startingCredits", &C::startingCredits},
        {"adNetworkAndroidAppKey", &C::adNetworkAndroidAppKey},
        {"adNetworkIosAppKey", &C::adNetworkIosAppKey},
        {"defaultVibrationOnIos", &C::defaultVibrationOnIos},
        {"defaultVibrationOnAndroid", &C::defaultVibrationOnAndroid},
        {"attributionShareTracker", &C::attributionShareTracker},
        {"attributionToken", &C::attributionToken},
        {"useAttributionSignature", &C::useAttributionSignature},
        {"secretId", &C::secretId},
        {"info1", &C::info1},
        {"info2", &C::info2},
        {"info3", &C::info3},
        {"info4", &C::info4},
        {"androidApplicationId", &C::androidApplicationId},
        {"iosApplicationId", &C::iosApplicationId},
        {"contactMail", &C::contactMail},
        {"defaultRemoteConfig", &C::defaultRemoteConfig},
        {"devRemoteConfig", &C::devRemoteConfig},
        {"targetFps", &C::targetFps},
        {"hideIosStatusBar", &C::hideIosStatusBar},
        {"forceSetAccepted", &C::forceSetAccepted},
        {"gdprCloseIsAccepted", &C::gdprCloseIsAccepted},
        {"storeWebAddress", &C::storeWebAddress},
        {"attributionLinkAddress", &C::attributionLinkAddress},
        {"developerStoreName", &C::developerStoreName},
        {"remoteConfigUrl", &C::remoteConfigUrl},
        {"remoteConfigCacheFile", &C::remoteConfigCacheFile},
        {"analyticsSink", &C::analyticsSink},
        {"analyticsUrl", &C::analyticsUrl},
        {"analyticsKey", &C::analyticsKey},
    };
    return fields;
}

}  // namespace Velmo::Common
