/*
 * Joins the fetch callback to streams: FetchNow asks the current service, and a successful
 * completion pushes that service through the subject behind GetFetchedStream. The subject, the
 * shared stream and the forced refresh live in one per-thread state, so requests and completions
 * must stay on the same thread.
 */
#include "game/config/streams/ObservableRemoteConfig.h"

#include "core/rx/Unit.h"
#include "core/rx/operators/Multicast.h"
#include "core/rx/operators/Select.h"
#include "core/rx/sources/TimerFrame.h"
#include "core/rx/subjects/Subject.h"

#include <optional>

namespace Telemetry::RemoteConfig {

namespace Rx = Velmo::Common::Rx;

namespace {

struct State {
    Rx::Subject<TelemetryRemoteConfig*> fetched;
    std::optional<Rx::Observable<TelemetryRemoteConfig*>> shared;
    bool hasForceRefreshed = false;
};

// Of the runtime driven on this thread, as the service it signals is.
State& GetState() {
    thread_local State state;
    return state;
}

}  // namespace

Rx::Observable<TelemetryRemoteConfig*> ObservableRemoteConfig::Configure(bool isDebug) {
    // The work sits inside Select, so each subscription fetches again, while repeated
    // configuration is ignored. The service is emitted whether or not the fetch succeeds.
    return Rx::NextFrame() | Rx::Select([isDebug](Rx::Unit) {
               auto& service = TelemetryRemoteConfig::Instance();
               service.Configure(isDebug);
               FetchNow();
               return &service;
           });
}

Rx::Observable<TelemetryRemoteConfig*> ObservableRemoteConfig::GetFetchedStream() {
    auto& state = GetState();
    if (!state.shared) state.shared = state.fetched.AsObservable() | Rx::Share();
    return *state.shared;
}

void ObservableRemoteConfig::FetchNow() {
    // Values fetched 3600 seconds ago are reused under the normal 43200, but not under the forced
    // 0.
    const std::int64_t expiration = GetState().hasForceRefreshed ? 0 : RefreshTimeInSeconds;
    TelemetryRemoteConfig::Instance().Fetch(expiration, [](bool succeeded) {
        if (!succeeded) return;
        auto& state = GetState();
        // Cleared before the signal, so a subscriber that forces a refresh while handling it keeps
        // its request.
        state.hasForceRefreshed = false;
        state.fetched.OnNext(&TelemetryRemoteConfig::Instance());
    });
}

void ObservableRemoteConfig::EnableForceRefresh() {
    GetState().hasForceRefreshed = true;
}

void ObservableRemoteConfig::Reset() {
    GetState() = State{};
}

}  // namespace Telemetry::RemoteConfig
