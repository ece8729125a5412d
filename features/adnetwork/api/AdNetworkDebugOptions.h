// Whether the adapter runs as in a development build: the keys R, E, F and H raise rewarded events,
// an interstitial request is logged, and the debug controllers are bound. Bound by
// AdNetworkRxInstaller; a test sets it off to see the release build.
#pragma once

#include "engine/log/Log.h"

namespace Plugins::AdNetwork::Rx {

struct AdNetworkDebugOptions {
    bool developmentBuild = Velmo::Engine::IsDevelopmentBuild();
};

}  // namespace Plugins::AdNetwork::Rx
