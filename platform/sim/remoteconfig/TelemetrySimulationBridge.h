// The in-process stand-in for the remote configuration service, used where no service is set up:
// the getters read the defaults, and a fetch answers ten frames later, succeeding on an even second
// of engine time and failing on an odd one.
#pragma once

#include "config/TelemetryBridge.h"

#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetrySimulationBridge final : public TelemetryBridge {
public:
    static constexpr int FetchFrames = 10;

    void Configure(bool isDebug) override;
    bool ActivateFetched() override;
    // Runs on the current frame loop.
    void Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) override;
    void Fetch(FetchCompletHandler onComplete) override;
    bool GetBool(const std::string& key) const override;
    std::vector<std::uint8_t> GetByteArray(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    void SetDefaults(const TelemetryDefaults& defaults) override;

private:
    TelemetryDefaults _defaults;
    // Pending fetches of a destroyed bridge never answer.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Telemetry::RemoteConfig
