/*
 * Reads and writes the consent answer under one settings key, and passes it on to analytics and
 * the ad SDK.
 */
#include "features/startup/api/GDPR.h"

namespace Velmo::Common {

namespace {
constexpr int Accepted = 1;
constexpr int Refused = -1;
}  // namespace

bool GDPR::WasAccepted(const Engine::ISettingsStore& store) {
    return store.GetInt(GdprStateKey) == Accepted;
}

void GDPR::SetAccepted(Engine::ISettingsStore& store, Platform::IAnalyticsUserProperties& analytics,
                       bool accepted, bool closed) {
    store.SetInt(GdprStateKey, accepted ? Accepted : Refused);
    store.Save();
    // `closed` counts only for an accepted answer: a refusal is reported as "No" either way.
    analytics.SetUserProperty(UserProperty, !accepted ? "No" : closed ? "Close" : "Yes");
}

void GDPR::SetState(const Engine::ISettingsStore& store, Platform::IAdConsent& adConsent) {
    if (store.HasKey(GdprStateKey)) adConsent.SetConsent(WasAccepted(store));
}

bool GDPR::ShouldShow(Engine::ISettingsStore& store) {
    const bool hasPlayer = store.HasKey(PlayerKey);
    const bool hasState = store.HasKey(GdprStateKey);
    if (!hasState && hasPlayer) {
        store.SetInt(GdprStateKey, Accepted);
        store.Save();
    }
    // The flags date from before the write above, so a player without an answer gives false here,
    // while a store with neither key gives true.
    return (!hasPlayer && !hasState) || (hasState && !HoldsAnswer(store));
}

// A stored 1 reads as 1 both times and matches; an absent or unreadable value gives 0 and 1, which
// differ.
bool GDPR::HoldsAnswer(const Engine::ISettingsStore& store) {
    // A key of another type reads as the default, whichever default is asked for.
    return store.GetInt(GdprStateKey, 0) == store.GetInt(GdprStateKey, 1);
}

}  // namespace Velmo::Common
