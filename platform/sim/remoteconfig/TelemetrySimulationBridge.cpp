#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include "config/TelemetryValue.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

#include <chrono>

namespace Telemetry::RemoteConfig {

using Velmo::Engine::Log;
using Velmo::Engine::Scheduler;

namespace {

void CompleteAfterFrames(Scheduler& scheduler, std::weak_ptr<bool> alive, int frames,
                         FetchCompletHandler done) {
    scheduler.NextFrame([&scheduler, alive, frames, done = std::move(done)]() mutable {
        if (alive.expired()) return;
        if (frames > 1) {
            CompleteAfterFrames(scheduler, alive, frames - 1, std::move(done));
            return;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(scheduler.Now()).count();
        const bool succeeded = seconds % 2 == 0;
        if (succeeded) {
            Log::Info("Remote config fetch succeded");
        } else {
            Log::Warning("Remote config fetch failed: {0}", "simulated failure on an odd second");
        }
        if (done) done(succeeded);
    });
}

}  // namespace

void TelemetrySimulationBridge::Configure(bool) {}

bool TelemetrySimulationBridge::ActivateFetched() {
    return true;
}

void TelemetrySimulationBridge::Fetch(std::int64_t, FetchCompletHandler onComplete) {
    auto& scheduler = Velmo::Engine::FrameLoop::Current().GetScheduler();
    CompleteAfterFrames(scheduler, _alive, FetchFrames, std::move(onComplete));
}

void TelemetrySimulationBridge::Fetch(FetchCompletHandler onComplete) {
    Fetch(0, std::move(onComplete));
}

bool TelemetrySimulationBridge::GetBool(const std::string& key) const {
    return TelemetryValue::ToBool(GetString(key));
}

std::vector<std::uint8_t> TelemetrySimulationBridge::GetByteArray(const std::string& key) const {
    return TelemetryValue::ToBytes(GetString(key));
}

double TelemetrySimulationBridge::GetDouble(const std::string& key) const {
    return TelemetryValue::ToDouble(GetString(key));
}

std::int64_t TelemetrySimulationBridge::GetLong(const std::string& key) const {
    return TelemetryValue::ToLong(GetString(key));
}

std::string TelemetrySimulationBridge::GetString(const std::string& key) const {
    const auto value = _defaults.find(key);
    return value != _defaults.end() ? value->second : std::string();
}

void TelemetrySimulationBridge::SetDefaults(const TelemetryDefaults& defaults) {
    _defaults = defaults;
}

}  // namespace Telemetry::RemoteConfig
