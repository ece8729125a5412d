// The desktop remote configuration service: fetches a JSON object of key to value text from an
// HTTP(S) address on a worker thread, keeps the last fetched values on disk, and answers like the
// phone's native plug-in: completions arrive on the main thread through the frame loop's inbox.
#pragma once

#include "engine/loop/MainThreadInbox.h"
#include "game/config/TelemetryBridge.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/sim/remoteconfig/FetchedValues.h"
#include "platform/sim/remoteconfig/FetchedValuesCache.h"
#include "platform/sim/remoteconfig/RemoteConfigHttpSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Telemetry::RemoteConfig::Desktop {

class TelemetryHttpBridge final : public TelemetryBridge {
public:
    // What the service applies to a fetch that names no cache expiration.
    static constexpr std::int64_t DefaultCacheExpirationSeconds = 43200;

    // Completions are posted to `inbox`, or to the current frame loop's inbox when it is null; the
    // inbox must outlive the bridge.
    explicit TelemetryHttpBridge(RemoteConfigHttpSettings settings,
                                 Velmo::Engine::MainThreadInbox* inbox = nullptr);
    // Stops a running transfer and joins the worker: nothing is posted afterwards.
    ~TelemetryHttpBridge() override;
    TelemetryHttpBridge(const TelemetryHttpBridge&) = delete;
    TelemetryHttpBridge& operator=(const TelemetryHttpBridge&) = delete;

    void Configure(bool isDebug) override;
    bool ActivateFetched() override;
    // Fetches asked for while one runs complete with its result.
    void Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) override;
    void Fetch(FetchCompletHandler onComplete) override;
    bool GetBool(const std::string& key) const override;
    std::vector<std::uint8_t> GetByteArray(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    void SetDefaults(const TelemetryDefaults& defaults) override;

    // The two answers of the service to a fetch, on the main thread.
    void OnFetchCompleted(const std::string& message);
    void OnFetchFailed(const std::string& reason);

private:
    struct Outcome {
        bool succeeded = false;
        // Absent when the cached values were still fresh.
        std::optional<FetchedValues> fetched;
        std::string reason;

        static Outcome Success(std::optional<FetchedValues> fetched) {
            return {true, std::move(fetched), {}};
        }
        static Outcome Failure(std::string reason) { return {false, std::nullopt, std::move(reason)}; }
    };
    // Lets a posted completion find out whether the bridge still exists; read on the main thread.
    struct Link {
        TelemetryHttpBridge* owner = nullptr;
    };

    bool CacheIsFresh(std::int64_t cacheExpirationSeconds) const;
    void StartRequest();
    static void Post(Velmo::Engine::MainThreadInbox& inbox, std::shared_ptr<Link> link, Outcome outcome);
    void Deliver(Outcome outcome);
    void RaiseFetchCompleted(bool succeeded);
    std::string Lookup(const std::string& key) const;
    static Outcome Request(Velmo::Platform::CurlHttpClient& http, const RemoteConfigHttpSettings& settings,
                           const FetchedValuesCache& cache);

    RemoteConfigHttpSettings _settings;
    Velmo::Engine::MainThreadInbox* _inbox;
    FetchedValuesCache _cache;
    TelemetryDefaults _defaults;
    TelemetryDefaults _active;
    // The last fetched values until they are activated.
    std::optional<FetchedValues> _fetched;
    std::optional<std::int64_t> _lastFetchTime;
    std::vector<FetchCompletHandler> _fetchCompleted;
    bool _fetchRunning = false;
    std::shared_ptr<Link> _link;
    std::unique_ptr<Velmo::Platform::CurlHttpClient> _http;
    std::thread _worker;
};

}  // namespace Telemetry::RemoteConfig::Desktop
