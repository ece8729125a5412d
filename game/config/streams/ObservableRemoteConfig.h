// The remote configuration service as streams: configuring it, fetching, and the signal of each
// successful fetch. One per thread, like the service current on it; main thread only.
#pragma once

#include "core/rx/observable/Observable.h"
#include "game/config/TelemetryRemoteConfig.h"

#include <cstdint>

namespace Telemetry::RemoteConfig {

class ObservableRemoteConfig {
public:
    // How long the service may answer from its cache, unless a refresh is forced.
    static constexpr std::int64_t RefreshTimeInSeconds = 43200;

    // One frame after subscription: configures the service, starts a fetch, then emits the service.
    static Velmo::Common::Rx::Observable<TelemetryRemoteConfig*> Configure(bool isDebug);
    // The service after each successful fetch, shared by every subscriber.
    static Velmo::Common::Rx::Observable<TelemetryRemoteConfig*> GetFetchedStream();
    static void FetchNow();
    // The next fetch ignores the service's cache; a failed one leaves it forced.
    static void EnableForceRefresh();
    // Forgets the fetched signal and the forced refresh (tests; a new composition of the game).
    static void Reset();
};

}  // namespace Telemetry::RemoteConfig
