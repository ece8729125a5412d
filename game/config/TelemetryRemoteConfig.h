// The remote configuration service of the process: forwards to the platform bridge that the
// composition root installs, and sends the configuration only once. Until one is installed (and
// after Shutdown) the service answers from its defaults and every fetch fails.
#pragma once

#include "game/config/TelemetryBridge.h"

#include <cstdint>
#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetryRemoteConfig final : public TelemetryBridge {
public:
    explicit TelemetryRemoteConfig(std::unique_ptr<TelemetryBridge> bridge);

    // The installed service; a defaults-only one when none is.
    static TelemetryRemoteConfig& Instance();
    // Replaces the process-wide service; a null bridge means the defaults-only one.
    static TelemetryRemoteConfig& Install(std::unique_ptr<TelemetryBridge> bridge);
    // Ends the process-wide service; call it before the frame loop that receives its answers goes.
    static void Shutdown();

    void Configure(bool isDebug) override;
    bool ActivateFetched() override;
    void Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) override;
    void Fetch(FetchCompletHandler onComplete) override;
    bool GetBool(const std::string& key) const override;
    std::vector<std::uint8_t> GetByteArray(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    // GetLong cut to 32 bits.
    std::int32_t GetInt(const std::string& key) const;
    void SetDefaults(const TelemetryDefaults& defaults) override;

private:
    std::unique_ptr<TelemetryBridge> _bridge;
    bool _isConfigured = false;
};

}  // namespace Telemetry::RemoteConfig
