// The analytics service: when each record happened, and what of it may leave the machine.
#include "UploadTestServer.h"
#include "core/services/TelemetryEvent.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AnalyticsSharing.h"
#include "platform/analytics/HttpAnalyticsSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using Velmo::Common::Ticks;
using Velmo::Platform::AnalyticsRecord;
using Velmo::Platform::AnalyticsService;
using Velmo::Platform::AnalyticsSharing;
using Velmo::Platform::HttpAnalyticsSink;

// Keeps what it is handed, for the test to read once the service has drained.
class KeptSink final : public Velmo::Platform::IAnalyticsSink {
public:
    // The list is held by reference and must outlive the sink. The tests declare it outside the
    // block in which the service, which owns the sink, lives.
    explicit KeptSink(std::vector<AnalyticsRecord>& kept) : _kept(kept) {}
    void Write(const std::vector<AnalyticsRecord>& records) override {
        _kept.insert(_kept.end(), records.begin(), records.end());
    }

private:
    std::vector<AnalyticsRecord>& _kept;
};

TEST(AnalyticsService, AnEventToldAfterTheFactKeepsTheTimeItHappened) {
    // Fixes "now" at one minute after the epoch, so a time taken from the clock can be told from
    // one the event brings along.
    const Velmo::Common::WallClock clock{
        [] { return Ticks::ToTimePoint(Ticks::UnixEpoch + Ticks::PerMinute); }};
    std::vector<AnalyticsRecord> kept;
    {
        AnalyticsService service;
        service.Attach(std::make_unique<KeptSink>(kept));
        Telemetry::Analytics::TelemetryEvent earlier{"virtual_currency", {}};
        // An event that carries its own time keeps it; the other one is stamped from the clock.
        earlier.utcTicks = Ticks::UnixEpoch + Ticks::PerSecond;
        service.LogEvent({"game_started", {}});
        service.LogEvent(earlier);
        service.Drain();
    }
    ASSERT_EQ(kept.size(), 2U);
    // The records keep the order of logging, not of time: the one stamped 00:01:00 comes before
    // the one from 00:00:01.
    EXPECT_EQ(kept[0].time, "1970-01-01T00:01:00.000Z");
    EXPECT_EQ(kept[1].time, "1970-01-01T00:00:01.000Z");
}

// Holds both kinds of data: the user id and attribution_adid point to a person or device, the
// other three properties describe the game.
AnalyticsRecord Identified(const std::string& name) {
    AnalyticsRecord record;
    record.time = "2026-12-25T10:00:00.000Z";
    record.name = name;
    record.userId = "0b5e1c9a-6f1e-4d7e-9a43-1f2d3c4b5a69";
    record.userProperties = {
        {"attribution_adid", "8c2d-device"}, {"game_language", "fr"}, {"gdpr", "No"}, {"stock_coins", "40"}};
    return record;
}

TEST(AnalyticsSharing, WithoutIdentityARecordLeavesWithoutThePlayerAndAnyPropertyNotAboutTheGame) {
    AnalyticsRecord record = Identified("game_started");
    // Of the five properties now present three may leave. This one is dropped although its name
    // matches no known identifier, so properties pass by being known as harmless, not by missing
    // from a list of forbidden ones.
    record.userProperties["device_name"] = "kitchen-laptop";
    const AnalyticsRecord anonymous = AnalyticsSharing{true, false}.ForUpload(record);
    EXPECT_EQ(anonymous.userId, "");
    EXPECT_EQ(anonymous.userProperties, (std::map<std::string, std::string>{
                                            {"game_language", "fr"}, {"gdpr", "No"}, {"stock_coins", "40"}}));
    EXPECT_EQ(anonymous.name, record.name);
    EXPECT_EQ(AnalyticsSharing::Everything().ForUpload(record), record);
}

// Retries never come due: the clock stands still.
class StillClock final : public Velmo::Platform::AnalyticsRetryClock {
public:
    TimePoint Now() const override { return {}; }
    // The deadline is ignored and only a notification ends the wait. A condition variable may also
    // wake without one, so the caller has to check its state again.
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   TimePoint) const override {
        changed.wait(lock);
    }
};

class SharedUpload : public ::testing::Test {
protected:
    std::unique_ptr<HttpAnalyticsSink> Sink(AnalyticsSharing sharing) {
        Velmo::Platform::AnalyticsHttpSettings settings;
        settings.url = server.Url();
        return std::make_unique<HttpAnalyticsSink>(dir.Path(), settings, clock, sharing);
    }
    // The count covers the sink's whole life, so a test adds up what it sent before: after two
    // records a third is awaited with 3. An empty queue is required too, so nothing is still on
    // its way.
    static void WaitSent(HttpAnalyticsSink& sink, std::uint64_t sent) {
        sink.WaitFor([sent](const HttpAnalyticsSink::Status& s) { return s.sent >= sent && s.queued == 0; });
    }

    Velmo::Testing::TempDir dir;
    UploadTestServer server;
    StillClock clock;
};

// What waits in the queue is sent as the player shares now: a refusal reaches events recorded
// while consent was given, and nothing goes while usage is not shared.
TEST_F(SharedUpload, TheQueueWaitsWhileUsageIsNotSharedAndLeavesWithoutIdentifiersAfterARefusal) {
    // A default sharing allows neither usage nor identity.
    auto sink = Sink(AnalyticsSharing{});
    sink->Write({Identified("first"), Identified("second")});
    // Waiting until both records are queued gives the next check its meaning: without it, no
    // requests could just mean that the sink had not got to them yet.
    sink->WaitFor([](const HttpAnalyticsSink::Status& s) { return s.queued == 2; });
    EXPECT_EQ(server.Requests(), 0U);
    // The records were written with their identifiers. They lose them because the sharing is
    // applied when a batch is sent, not when it is queued.
    sink->Share({true, false});
    WaitSent(*sink, 2);
    const auto events = server.AcknowledgedEvents();
    ASSERT_EQ(events.size(), 2U);
    for (const auto& event : events) {
        EXPECT_EQ(event.at("user_id"), "");
        EXPECT_FALSE(event.at("user_properties").contains("attribution_adid"));
    }
    sink->Share(AnalyticsSharing::Everything());
    sink->Write({Identified("third")});
    WaitSent(*sink, 3);
    EXPECT_EQ(server.AcknowledgedEvents().back().at("user_id"), Identified("third").userId);
}

// The service hands the upload what the player shared when the event was logged; the file on the
// machine gets every event whole. Nothing is shared before the game says so.
TEST_F(SharedUpload, TheServiceUploadsOnlyWhatIsSharedWhenTheEventIsLoggedAndKeepsEverythingLocally) {
    std::vector<AnalyticsRecord> kept;
    // The sink itself would let everything through, so what is held back below is the service's
    // doing.
    auto upload = Sink(AnalyticsSharing::Everything());
    // The service takes ownership a few lines on. This reference stays usable only as long as the
    // service lives, which is why the wait for the upload stands inside the block.
    HttpAnalyticsSink& sink = *upload;
    {
        AnalyticsService service;
        service.SetUserId("player-1");
        service.Attach(std::make_unique<KeptSink>(kept), std::move(upload));
        // Of the four events two are uploaded: "anonymous" with usage alone and "identified" with
        // both permissions. "not_shared" stays home although identity is still shared, because
        // without usage nothing goes out.
        service.LogEvent({"never_told", {}});
        service.ShareUsage(true);
        service.LogEvent({"anonymous", {}});
        service.ShareIdentity(true);
        service.LogEvent({"identified", {}});
        service.ShareUsage(false);
        service.LogEvent({"not_shared", {}});
        // Usage is allowed again before the queue is drained, yet the events logged without it are
        // not sent afterwards: the choice was fixed when they were logged.
        service.ShareUsage(true);
        service.Drain();
        WaitSent(sink, 2);
        service.Stop();
    }
    const auto events = server.AcknowledgedEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].at("name"), "anonymous");
    EXPECT_EQ(events[0].at("user_id"), "");
    EXPECT_EQ(events[1].at("name"), "identified");
    EXPECT_EQ(events[1].at("user_id"), "player-1");
    ASSERT_EQ(kept.size(), 4U);
    // The local copy keeps the player's id even for the event that was uploaded without it.
    for (const auto& record : kept) EXPECT_EQ(record.userId, "player-1") << record.name;
}

}  // namespace
