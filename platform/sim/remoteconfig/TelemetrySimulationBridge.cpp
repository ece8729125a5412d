/*
 * Each fetch re-posts a single callback from frame to frame until its count runs out, then takes
 * the result from the scheduler's clock, holding only a weak reference to the bridge's flag so
 * that the chain stops once the bridge is gone.
 */
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

#include <chrono>

namespace Telemetry::RemoteConfig {

using Velmo::Engine::Log;
using Velmo::Engine::Scheduler;

namespace {

void CompleteAfterFrames(Scheduler& scheduler, std::weak_ptr<bool> alive, int frames,
                         FetchCompletHandler done) {
    scheduler.NextFrame([&scheduler, alive, frames, done = std::move(done)]() mutable {
        if (alive.expired()) return;
        // Starting from 10, nine callbacks pass the handler on and the tenth, seeing 1, answers.
        if (frames > 1) {
            CompleteAfterFrames(scheduler, alive, frames - 1, std::move(done));
            return;
        }
        // The cast drops the fraction: 3.9 s counts as 3 and fails, 4.0 s succeeds.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(scheduler.Now()).count();
        const bool succeeded = seconds % 2 == 0;
        if (succeeded) {
            Log::Info("Remote config fetch succeeded");
        } else {
            Log::Warning("Remote config fetch failed: {0}", "simulated failure on an odd second");
        }
        if (done) done(succeeded);
    });
}

}  // namespace

void TelemetrySimulationBridge::Fetch(std::int64_t, FetchCompletHandler onComplete) {
    auto& scheduler = Velmo::Engine::FrameLoop::Current().GetScheduler();
    CompleteAfterFrames(scheduler, _alive, FetchFrames, std::move(onComplete));
}

void TelemetrySimulationBridge::Fetch(FetchCompletHandler onComplete) {
    Fetch(0, std::move(onComplete));
}

}  // namespace Telemetry::RemoteConfig
