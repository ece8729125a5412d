/*
 * Stands in for interstitial display: each request is only counted and logged.
 */
#include "engine/Log.h"
#include "gameplay/flow/IInterstitialWantToShowStream.h"

void InterstitialWantToShowLog::Show() {
    ++_requests;
    Velmo::Engine::Log::Info("Interstitial requested ({}); no interstitial pacing is composed", _requests);
}
