/*
 * Counts interstitial requests and logs the running count; no interstitial is shown.
 */
#include "engine/log/Log.h"
#include "game/flow/IInterstitialWantToShowStream.h"

void InterstitialWantToShowLog::Show() {
    ++_requests;
    Velmo::Engine::Log::Info("Interstitial requested ({}); no interstitial pacing is composed", _requests);
}
