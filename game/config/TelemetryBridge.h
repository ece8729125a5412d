// The remote configuration service as the game reaches it: a bridge to the platform's service
// (the desktop HTTP bridge, the in-process simulation). Main thread only; fetch completions are
// delivered on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Telemetry::RemoteConfig {

// Called once per fetch with true when the fetch succeeded.
using FetchCompletHandler = std::function<void(bool)>;
using TelemetryDefaults = std::map<std::string, std::string>;

class TelemetryBridge {
public:
    virtual ~TelemetryBridge() = default;

    virtual void Configure(bool isDebug) = 0;
    // Makes the last fetched values the ones the getters read.
    virtual bool ActivateFetched() = 0;
    // Values fetched less than `cacheExpirationSeconds` ago are reused without asking the service.
    virtual void Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) = 0;
    virtual void Fetch(FetchCompletHandler onComplete) = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::vector<std::uint8_t> GetByteArray(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetDefaults(const TelemetryDefaults& defaults) = 0;
};

}  // namespace Telemetry::RemoteConfig
