// The in-process stand-in for the remote configuration service, used where no service is set up:
// the getters read the defaults, and a fetch answers ten frames later, succeeding on an even second
// of engine time and failing on an odd one.
#pragma once

#include "game/config/DefaultsOnlyBridge.h"

#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetrySimulationBridge final : public DefaultsOnlyBridge {
public:
    static constexpr int FetchFrames = 10;

    // Runs on the current frame loop.
    void Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) override;
    void Fetch(FetchCompletHandler onComplete) override;

private:
    // Pending fetches of a destroyed bridge never answer.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Telemetry::RemoteConfig
