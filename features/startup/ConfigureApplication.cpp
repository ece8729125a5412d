/*
 * Applies the start-up configuration in two steps: the frame rate goes to the engine, then the
 * attribution SDK starts with settings derived from the same ApplicationConfig. A rejected frame
 * rate or a refused start ends in a warning, and start-up goes on.
 */
#include "features/startup/ConfigureApplication.h"

#include "engine/log/Log.h"
#include "engine/ui/Screen.h"

#include <string>

namespace Velmo::Common {

void ConfigureApplication(const ApplicationConfig& config, Platform::IAttribution& attribution) {
    // A targetFps of 60 is passed on; 0 or -1 leaves the engine's current rate, which the warning
    // quotes.
    if (config.targetFps >= 1) {
        Engine::Screen::SetTargetFrameRate(config.targetFps);
    } else {
        Engine::Log::Warning("targetFps {0} is not a frame rate: keeping {1}", config.targetFps,
                             Engine::Screen::TargetFrameRate());
    }
    StartAttribution(config, attribution);
}

void StartAttribution(const ApplicationConfig& config, Platform::IAttribution& attribution) {
    const Platform::AttributionStart start = attribution.Start(AttributionConfigFor(config));
    if (!start.started) Engine::Log::Warning("Attribution not started: {0}", start.error);
}

Platform::AttributionConfig AttributionConfigFor(const ApplicationConfig& config) {
    Platform::AttributionConfig attribution;
    attribution.appToken = config.attributionToken;
    attribution.environment = std::string(ApplicationConfig::AttributionEnvironment);
    attribution.allowSuppressLogLevel = true;
    // Without the flag appSecret keeps its default, so the secret values in the configuration have
    // no effect.
    if (config.useAttributionSignature)
        attribution.appSecret = Platform::AttributionAppSecret{config.secretId, config.info1, config.info2,
                                                               config.info3, config.info4};
    // The suppress level goes together with allowSuppressLogLevel above; change the two as a pair.
    attribution.logLevel = Platform::AttributionLogLevel::Suppress;
    attribution.sendInBackground = true;
    attribution.eventBufferingEnabled = true;
    attribution.launchDeferredDeeplink = false;
    return attribution;
}

}  // namespace Velmo::Common
