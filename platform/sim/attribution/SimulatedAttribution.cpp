/*
 * Checks a start configuration, keeps the first one that passes, and gives the device a stable
 * random identifier. Start refuses bad input before it changes any state, then takes the
 * identifier from the settings store or assigns a new one. Log lines pass through Write, which
 * filters them by the level of the configuration in force.
 */
#include "platform/sim/attribution/SimulatedAttribution.h"

#include "engine/log/Log.h"

#include <uuid/uuid.h>

#include <utility>

namespace Velmo::Platform {

namespace {

// Suppress counts only together with allowSuppressLogLevel; without that flag it falls back to
// Info.
AttributionLogLevel EffectiveLevel(const AttributionConfig& config) {
    if (config.logLevel == AttributionLogLevel::Suppress && !config.allowSuppressLogLevel)
        return AttributionLogLevel::Info;
    return config.logLevel;
}

bool IsKnownEnvironment(const std::string& environment) {
    return environment == AttributionConfig::EnvironmentProduction ||
           environment == AttributionConfig::EnvironmentSandbox;
}

// uuid_parse returns 0 on success. Empty text fails, so a missing identifier and a damaged one
// both lead to a new one.
bool IsDeviceId(const std::string& text) {
    uuid_t parsed;
    return uuid_parse(text.c_str(), parsed) == 0;
}

// Logs at the level `config` asks for.
void Write(const AttributionConfig& config, AttributionLogLevel level, const std::string& text) {
    const AttributionLogLevel threshold = EffectiveLevel(config);
    if (threshold == AttributionLogLevel::Suppress || level < threshold) return;
    switch (level) {
        case AttributionLogLevel::Error:
            // The text goes in as an argument, so braces in it, say from an unknown environment
            // name, are not read as format fields.
            Engine::Log::Error("{}", text);
            break;
        case AttributionLogLevel::Warning:
            Engine::Log::Warning("{}", text);
            break;
        default:
            Engine::Log::Info("{}", text);
            break;
    }
}

AttributionStart Refuse(const AttributionConfig& config, std::string error) {
    Write(config, AttributionLogLevel::Error, "Attribution: not started, " + error);
    return {false, std::move(error)};
}

std::string NewDeviceId() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters of UUID text plus the terminating zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace

SimulatedAttribution::SimulatedAttribution(Engine::ISettingsStore& store) : _store(store) {}

AttributionStart SimulatedAttribution::Start(const AttributionConfig& config) {
    // A second start is logged at the level of the running configuration, not of the one passed
    // in.
    if (_config) return Refuse(*_config, "it is already started");
    if (!config.appToken.IsSet()) return Refuse(config, "the application token is empty");
    if (!IsKnownEnvironment(config.environment))
        return Refuse(config, "unknown environment \"" + config.environment + "\"");
    // Set only once the checks have passed, so a refused start can be tried again with a corrected
    // configuration.
    _config = config;
    _deviceId = LoadOrAssignDeviceId(config);
    Write(config, AttributionLogLevel::Info,
          "Attribution: started in " + config.environment + ", device " + _deviceId +
              (config.appSecret ? ", signed" : ""));
    return {true, {}};
}

// An identifier that cannot be read is replaced: the device is then counted as a new one.
std::string SimulatedAttribution::LoadOrAssignDeviceId(const AttributionConfig& config) {
    std::string stored = _store.GetString(DeviceIdKey);
    if (IsDeviceId(stored)) return stored;
    // Tells a damaged identifier from a first run, which has no key and needs no warning.
    if (_store.HasKey(DeviceIdKey))
        Write(config, AttributionLogLevel::Warning, "Attribution: stored device id unreadable");
    std::string assigned = NewDeviceId();
    _store.SetString(DeviceIdKey, assigned);
    _store.Save();
    return assigned;
}

}  // namespace Velmo::Platform
