// The remote configuration service of a runtime: forwards to the platform bridge that the
// composition chooses, and sends the configuration only once. Instance is the one alive on this
// thread; without one, a service of the thread's own answers from its defaults and every fetch
// fails. It must go before the frame loop that receives its answers.
#pragma once

#include "engine/loop/CurrentOnThread.h"
#include "game/config/TelemetryBridge.h"

#include <cstdint>
#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetryRemoteConfig final : public TelemetryBridge {
public:
    // A null bridge means the defaults-only one.
    explicit TelemetryRemoteConfig(std::unique_ptr<TelemetryBridge> bridge);
    TelemetryRemoteConfig(const TelemetryRemoteConfig&) = delete;
    TelemetryRemoteConfig& operator=(const TelemetryRemoteConfig&) = delete;

    static TelemetryRemoteConfig& Instance();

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
    Velmo::Engine::CurrentOnThread<TelemetryRemoteConfig> _current{*this};
};

}  // namespace Telemetry::RemoteConfig
