// The upload sink against a server in this process: every event arrives once and in order through
// failures, garbage answers and a bounded queue; retries wait for a clock the test advances.
#include "UploadTestServer.h"

#include "engine/log/Log.h"
#include "platform/analytics/HttpAnalyticsSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

namespace {

using Velmo::Platform::AnalyticsHttpSettings;
using Velmo::Platform::AnalyticsRecord;
using Velmo::Platform::AnalyticsRetryClock;
using Velmo::Platform::HttpAnalyticsSink;
using Answer = UploadTestServer::Answer;
using Status = HttpAnalyticsSink::Status;

// Moves only when the test advances it; the sink looks at it again when woken.
class ManualClock final : public AnalyticsRetryClock {
public:
    // The atomic lets one thread advance the time while another reads it, without taking the
    // sink's lock.
    TimePoint Now() const override { return TimePoint(std::chrono::milliseconds(_now.load())); }
    // The deadline is ignored: the wait ends on a notification, not because real time passed. The
    // caller has to look at Now() again afterwards, and a test has to follow Advance with Wake.
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   TimePoint) const override {
        changed.wait(lock);
    }
    void Advance(std::chrono::milliseconds by) { _now += by.count(); }

private:
    std::atomic<std::int64_t> _now{0};
};

// `first` shifts both the name and the "i" parameter, so calls can continue each other: Records(3)
// gives event_0 to event_2, then Records(2, 3) gives event_3 and event_4.
std::vector<AnalyticsRecord> Records(std::size_t count, std::size_t first = 0) {
    std::vector<AnalyticsRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        AnalyticsRecord record;
        record.time = "2026-12-25T10:00:00.000Z";
        record.name = "event_" + std::to_string(first + i);
        record.parameters["i"] = first + i;
        record.userId = "player-id-0000";
        records.push_back(record);
    }
    return records;
}

// Both ends are included: Seqs(3, 5) is 3, 4, 5. The size is unsigned, so `to` must not lie more
// than one below `from`.
std::vector<std::uint64_t> Seqs(std::uint64_t from, std::uint64_t to) {
    std::vector<std::uint64_t> seqs(to - from + 1);
    std::iota(seqs.begin(), seqs.end(), from);
    return seqs;
}

class HttpAnalyticsSinkTest : public ::testing::Test {
protected:
    AnalyticsHttpSettings Settings(std::size_t maxBatch = 100, std::size_t maxQueued = 10000) const {
        AnalyticsHttpSettings settings;
        settings.url = server.Url();
        settings.key = "secret-key-123";
        settings.maxBatch = maxBatch;
        settings.maxQueued = maxQueued;
        return settings;
    }
    // Waits for the next failed upload, checks its delay, then lets the retry go.
    void PassRetry(HttpAnalyticsSink& sink, std::uint64_t failed, std::chrono::milliseconds delay) {
        Status status;
        sink.WaitFor([&](const Status& s) {
            // The copy keeps the state that ended the wait, so the checks below do not depend on a
            // later one.
            status = s;
            return s.failed >= failed;
        });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(status.retryAt.has_value());
        // The manual clock has not moved since the failure, so the difference is the exact delay
        // and needs no tolerance.
        EXPECT_EQ(*status.retryAt - clock.Now(), delay) << "failure " << failed;
        // The time moves before the wake: a sink woken first could see the old time, go back to
        // waiting and stay there.
        clock.Advance(delay);
        sink.Wake();
    }
    static void WaitSent(HttpAnalyticsSink& sink, std::uint64_t sent) {
        // Refused events count as finished as well, so one refused batch of 2 and one event sent
        // reach 3. The queue must also be empty, which shows that nothing is still waiting.
        sink.WaitFor([sent](const Status& s) { return s.sent + s.rejected >= sent && s.queued == 0; });
    }

    // Members are destroyed in reverse order and after the test body, so a sink declared in a test
    // is gone before the clock, server, directory and log it works with.
    Velmo::Engine::LogCapture log;
    Velmo::Testing::TempDir dir;
    UploadTestServer server;
    ManualClock clock;
};

TEST_F(HttpAnalyticsSinkTest, EventsArriveInOrderInBatchesWithTheKeyAndLeaveTheQueue) {
    {
        // The inner scope ends this sink before a second one opens the same directory.
        HttpAnalyticsSink sink(dir.Path(), Settings(2), clock);
        sink.Write(Records(5));
        WaitSent(sink, 5);
    }
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(1, 5));
    EXPECT_EQ(server.AcknowledgedEvents().at(4).at("name"), "event_4");
    // Five events in batches of at most 2 go as 2 + 2 + 1.
    EXPECT_EQ(server.Requests(), 3U);
    EXPECT_NE(server.LastHeaders().find("Authorization: Bearer secret-key-123"), std::string::npos);
    // Nothing left to send after a restart.
    HttpAnalyticsSink again(dir.Path(), Settings(2), clock);
    // The new sink continues the numbering in the same directory, so this event becomes 6. Had the
    // first five stayed queued, they would show up twice in the list below.
    again.Write(Records(1, 5));
    WaitSent(again, 1);
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(1, 6));
}

TEST_F(HttpAnalyticsSinkTest, AServerDownThenUpGetsEveryEventOnceAndInOrderAfterDoublingDelays) {
    // Three failures are scripted; the fourth request finds the script empty and is acknowledged.
    server.Script({Answer::Close, Answer::Status503, Answer::Close});
    HttpAnalyticsSink sink(dir.Path(), Settings(), clock);
    sink.Write(Records(3));
    PassRetry(sink, 1, std::chrono::milliseconds(1000));
    // Written between the first and the second failure, these two must still come after the three
    // that are being retried, as numbers 4 and 5.
    sink.Write(Records(2, 3));
    PassRetry(sink, 2, std::chrono::milliseconds(2000));
    PassRetry(sink, 3, std::chrono::milliseconds(4000));
    WaitSent(sink, 5);
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(1, 5));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "retry in 4000 ms")) << log.AllText();
}

TEST_F(HttpAnalyticsSinkTest, GarbageAnswersAreNotAcknowledgementsAndTheEventsAreSentAgain) {
    // The first answer has status 200 but no usable body, the second is not HTTP at all. Both must
    // count as failures with the usual delays.
    server.Script({Answer::OkWithGarbage, Answer::NotHttp});
    HttpAnalyticsSink sink(dir.Path(), Settings(), clock);
    sink.Write(Records(2));
    PassRetry(sink, 1, std::chrono::milliseconds(1000));
    PassRetry(sink, 2, std::chrono::milliseconds(2000));
    WaitSent(sink, 2);
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(1, 2));
    // Two failed attempts and the one that was acknowledged.
    EXPECT_EQ(server.Requests(), 3U);
}

TEST_F(HttpAnalyticsSinkTest, ABatchTheServerRefusesIsDroppedWithItsCountAndTheRestGoes) {
    // The refusal hits the first batch, events 1 and 2. Unlike a 503 it is not retried, so event 3
    // is the only one acknowledged.
    server.Script({Answer::Status400});
    HttpAnalyticsSink sink(dir.Path(), Settings(2), clock);
    sink.Write(Records(3));
    WaitSent(sink, 3);
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(3, 3));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error, "refused 2 events")) << log.AllText();
}

TEST_F(HttpAnalyticsSinkTest, AFullQueueDropsTheOldestWithALoggedCount) {
    server.Script({Answer::Close});
    HttpAnalyticsSink sink(dir.Path(), Settings(100, 3), clock);
    sink.Write(Records(1));
    // Waiting for the retry time makes sure that the first upload has failed and its event is
    // queued again before the queue overflows.
    sink.WaitFor([](const Status& s) { return s.retryAt.has_value(); });
    // One waiting event and four new ones make 5 against a limit of 3, so 1 and 2 are dropped and
    // 3 to 5 remain.
    sink.Write(Records(4, 1));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "dropped the 2 oldest")) << log.AllText();
    clock.Advance(std::chrono::milliseconds(1000));
    sink.Wake();
    WaitSent(sink, 3);
    EXPECT_EQ(server.AcknowledgedSeqs(), Seqs(3, 5));
}

TEST_F(HttpAnalyticsSinkTest, NeitherTheAddressNorTheKeyNorThePlayerReachesTheLog) {
    // One failure without an answer and one with an error status, since each may word its log line
    // differently.
    server.Script({Answer::Close, Answer::Status503});
    HttpAnalyticsSink sink(dir.Path(), Settings(), clock);
    sink.Write(Records(1));
    PassRetry(sink, 1, std::chrono::milliseconds(1000));
    PassRetry(sink, 2, std::chrono::milliseconds(2000));
    WaitSent(sink, 1);
    const std::string text = log.AllText();
    // The three texts come from the server's Url(), the key in Settings and the user id in
    // Records; a change there must be repeated here or the checks prove nothing.
    EXPECT_EQ(text.find("127.0.0.1"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret-key-123"), std::string::npos) << text;
    EXPECT_EQ(text.find("player-id-0000"), std::string::npos) << text;
}

}  // namespace
