/*
 * Turns the configured service and each later fetch signal into one stream of configuration
 * records. Both sources pass through the same last step, which activates fetched values before the
 * record is read from the service.
 */
#include "game/config/streams/RemoteConfigStream.h"

#include "core/rx/operators/Do.h"
#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "engine/log/Log.h"
#include "game/config/streams/ObservableRemoteConfig.h"

using Telemetry::RemoteConfig::ObservableRemoteConfig;
using Telemetry::RemoteConfig::TelemetryRemoteConfig;
namespace Rx = Velmo::Common::Rx;

void RemoteConfigStream::Init(const RemoteConfig& defaultConfig) {
    // The lambdas capture the defaults by value, because they run after Init has returned.
    auto configured = ObservableRemoteConfig::Configure(Velmo::Engine::IsDevelopmentBuild()) |
                      Rx::DoOnNext([defaultConfig](TelemetryRemoteConfig* service) {
                          // Runs ahead of the merged Select, so the record built for this emission
                          // finds the defaults already registered.
                          defaultConfig.SetDefaultValues(*service);
                      });
    SetObservable(Rx::Merge(configured, ObservableRemoteConfig::GetFetchedStream()) |
                  Rx::Select([defaultConfig](TelemetryRemoteConfig* service) {
                      service->ActivateFetched();
                      return RemoteConfig(*service, defaultConfig);
                  }));
}
