// What the application configuration sets up at start-up: the frame rate asked of the engine and
// the attribution SDK, started in production at its most silent log level.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/services/IAttribution.h"

namespace Velmo::Common {

// Requests `targetFps` from the engine (a value below 1 is refused with a warning and the
// engine keeps its rate), then starts attribution.
void ConfigureApplication(const ApplicationConfig& config, Platform::IAttribution& attribution);
// Starts the SDK; when it refuses, the reason is logged as a warning.
void StartAttribution(const ApplicationConfig& config, Platform::IAttribution& attribution);
Platform::AttributionConfig AttributionConfigFor(const ApplicationConfig& config);

}  // namespace Velmo::Common
