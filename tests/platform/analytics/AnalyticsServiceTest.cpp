// The analytics service: when each record happened, and what of it may leave the machine.
#include "core/services/TelemetryEvent.h"
#include "game/user/Ticks.h"
#include "platform/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using Velmo::Common::Ticks;
using Velmo::Platform::AnalyticsRecord;
using Velmo::Platform::AnalyticsService;

// Keeps what it is handed, for the test to read once the service has drained.
class KeptSink final : public Velmo::Platform::IAnalyticsSink {
public:
    explicit KeptSink(std::vector<AnalyticsRecord>& kept) : _kept(kept) {}
    void Write(const std::vector<AnalyticsRecord>& records) override {
        _kept.insert(_kept.end(), records.begin(), records.end());
    }

private:
    std::vector<AnalyticsRecord>& _kept;
};

TEST(AnalyticsService, AnEventToldAfterTheFactKeepsTheTimeItHappened) {
    Ticks::SetClock([] { return Ticks::ToTimePoint(Ticks::UnixEpoch + Ticks::PerMinute); });
    std::vector<AnalyticsRecord> kept;
    {
        AnalyticsService service;
        service.Attach(std::make_unique<KeptSink>(kept));
        Telemetry::Analytics::TelemetryEvent earlier{"virtual_currency", {}};
        earlier.utcTicks = Ticks::UnixEpoch + Ticks::PerSecond;
        service.LogEvent({"game_started", {}});
        service.LogEvent(earlier);
        service.Drain();
    }
    Ticks::SetClock({});
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].time, "1970-01-01T00:01:00.000Z");
    EXPECT_EQ(kept[1].time, "1970-01-01T00:00:01.000Z");
}

}  // namespace
