// Feeds arbitrary text to every reader of the remote configuration: the default configuration
// text, each fetched sub-record text and the fetched body. None may crash, and whatever they read
// must read back equal once written.
#include "engine/log/Log.h"
#include "game/config/RemoteConfig.h"
#include "platform/sim/remoteconfig/FetchedValues.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Answers every key with the same text, as a service whose values were all replaced by it.
class SameTextService final : public Telemetry::RemoteConfig::TelemetryBridge {
public:
    explicit SameTextService(std::string_view text) : _text(text) {}
    void Configure(bool) override {}
    bool ActivateFetched() override { return true; }
    void Fetch(std::int64_t, Telemetry::RemoteConfig::FetchCompletHandler) override {}
    void Fetch(Telemetry::RemoteConfig::FetchCompletHandler) override {}
    bool GetBool(const std::string&) const override { return false; }
    std::vector<std::uint8_t> GetByteArray(const std::string&) const override { return {}; }
    double GetDouble(const std::string&) const override { return 0; }
    std::int64_t GetLong(const std::string&) const override { return 0; }
    std::string GetString(const std::string&) const override { return _text; }
    void SetDefaults(const Telemetry::RemoteConfig::TelemetryDefaults&) override {}

private:
    std::string _text;
};

// The experiment is free service text and is not part of the written form.
void RequireReadBackEqual(const RemoteConfig& config) {
    const auto written = ConfigText(config.ToJson());
    if (ConfigText(RemoteConfig::FromJson(written).ToJson()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto defaults = RemoteConfig::FromJson(text);
    RequireReadBackEqual(defaults);

    const RemoteConfig fetched(SameTextService(text), defaults);
    RequireReadBackEqual(fetched);

    std::string error;
    if (auto values = Telemetry::RemoteConfig::Desktop::FetchedValues::ParseBody(text, error)) {
        Telemetry::RemoteConfig::TelemetrySimulationBridge service;
        service.SetDefaults(*values);
        RequireReadBackEqual(RemoteConfig(service, defaults));
    }
    return 0;
}
