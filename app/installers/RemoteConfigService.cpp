/*
 * Derives the bridge settings from the configuration, environment and cache folder, builds the
 * bridge and hands its ownership to the service member.
 */
#include "app/installers/RemoteConfigService.h"

using Telemetry::RemoteConfig::TelemetryBridgeBuilder;

RemoteConfigService::RemoteConfigService(const Velmo::Common::ApplicationConfig& config,
                                         const TelemetryBridgeBuilder::Environment& environment,
                                         const std::filesystem::path& cacheDir)
    : _service(
          TelemetryBridgeBuilder::Build(TelemetryBridgeBuilder::SettingsOf(config, environment, cacheDir))) {}
