// The attribution SDK as a simulation: it checks and keeps its start configuration and assigns the
// device a random identifier, kept in the settings store so that it survives restarts. It logs
// at the level it was started with and never writes the token or the secret anywhere.
#pragma once

#include "core/services/IAttribution.h"
#include "engine/store/SettingsStore.h"

#include <optional>
#include <string>

namespace Velmo::Platform {

class SimulatedAttribution final : public IAttribution {
public:
    static constexpr const char* DeviceIdKey = "AttributionDeviceId";

    explicit SimulatedAttribution(Engine::ISettingsStore& store);

    AttributionStart Start(const AttributionConfig& config) override;
    std::string DeviceId() const override { return _deviceId; }

    bool IsStarted() const { return _config.has_value(); }
    // The configuration it was started with.
    const std::optional<AttributionConfig>& StartedWith() const { return _config; }

private:
    std::string LoadOrAssignDeviceId(const AttributionConfig& config);

    Engine::ISettingsStore& _store;
    std::optional<AttributionConfig> _config;
    std::string _deviceId;
};

}  // namespace Velmo::Platform
