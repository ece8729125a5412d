// A bridge that only knows the defaults it was given: its getters read them, and a fetch fails at
// once. What the game reads before a service is installed; service bridges build on its getters.
#pragma once

#include "game/config/TelemetryBridge.h"

namespace Telemetry::RemoteConfig {

class DefaultsOnlyBridge : public TelemetryBridge {
public:
    void Configure(bool isDebug) override;
    bool ActivateFetched() override;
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
};

}  // namespace Telemetry::RemoteConfig
