// Advertising consent: the player's answer, kept in the settings store as "GdprState" (1 given,
// -1 refused, absent never answered), reported to analytics and handed to the ad SDK.
#pragma once

#include "core/services/IAdConsent.h"
#include "core/services/IAnalyticsUserProperties.h"
#include "engine/store/SettingsStore.h"

#include <string_view>

namespace Velmo::Common {

class GDPR {
public:
    static constexpr std::string_view GdprStateKey = "GdprState";
    // Present once a player record exists.
    static constexpr std::string_view PlayerKey = "GUID";
    static constexpr std::string_view UserProperty = "gdpr";

    static bool WasAccepted(const Engine::ISettingsStore& store);
    // Stores and commits the answer, then reports it: "Yes", "Close" (accepted by closing the
    // panel) or "No".
    static void SetAccepted(Engine::ISettingsStore& store, Platform::IAnalyticsUserProperties& analytics,
                            bool accepted, bool closed);
    // Hands a stored answer to the ad SDK; without one the SDK is not told anything.
    static void SetState(const Engine::ISettingsStore& store, Platform::IAdConsent& adConsent);
    // True on a first launch, and when the stored answer cannot be read: that is no consent, so
    // the player is asked again (the unreadable value stays until answered). A player from before
    // consent was asked counts as having accepted, and that is stored.
    static bool ShouldShow(Engine::ISettingsStore& store);

private:
    // Whether "GdprState" holds an int, whatever its value.
    static bool HoldsAnswer(const Engine::ISettingsStore& store);
};

}  // namespace Velmo::Common
