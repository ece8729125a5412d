// A remote configuration service for record tests: fetched values win over the registered
// defaults, like an activated fetch.
#pragma once

#include "game/config/TelemetryBridge.h"
#include "game/config/TelemetryValue.h"

// Answers reads from two in-memory maps, so a test decides what the service returns by filling
// them. GetString does the lookup and the typed getters convert the text it finds, so they share
// its order. Fetches report success before they return, and neither they nor ActivateFetched
// change a map.
class FakeTelemetryService final : public Telemetry::RemoteConfig::TelemetryBridge {
public:
    Telemetry::RemoteConfig::TelemetryDefaults fetched;
    Telemetry::RemoteConfig::TelemetryDefaults defaults;

    void Configure(bool) override {}
    bool ActivateFetched() override { return true; }
    void Fetch(std::int64_t, Telemetry::RemoteConfig::FetchCompletHandler onComplete) override {
        onComplete(true);
    }
    void Fetch(Telemetry::RemoteConfig::FetchCompletHandler onComplete) override { onComplete(true); }
    bool GetBool(const std::string& key) const override {
        return Telemetry::RemoteConfig::TelemetryValue::ToBool(GetString(key));
    }
    std::vector<std::uint8_t> GetByteArray(const std::string& key) const override {
        return Telemetry::RemoteConfig::TelemetryValue::ToBytes(GetString(key));
    }
    double GetDouble(const std::string& key) const override {
        return Telemetry::RemoteConfig::TelemetryValue::ToDouble(GetString(key));
    }
    std::int64_t GetLong(const std::string& key) const override {
        return Telemetry::RemoteConfig::TelemetryValue::ToLong(GetString(key));
    }
    std::string GetString(const std::string& key) const override {
        // Presence decides, not content: a fetched empty text still hides the default, and a key
        // in neither map reads as an empty string.
        if (auto value = fetched.find(key); value != fetched.end()) return value->second;
        if (auto value = defaults.find(key); value != defaults.end()) return value->second;
        return {};
    }
    // Replaces the whole map, so keys from an earlier call do not stay.
    void SetDefaults(const Telemetry::RemoteConfig::TelemetryDefaults& values) override { defaults = values; }
};
