// The upload queue as stored: what a damaged or torn file keeps, and where the damage goes.
#include "engine/log/Log.h"
#include "platform/analytics/AnalyticsDiskQueue.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Velmo::Platform::AnalyticsDiskQueue;
using Velmo::Platform::AnalyticsRecord;

// The names always start again at e0, so records of two batches can share a name; only the
// sequence number given by the queue tells them apart.
std::vector<AnalyticsRecord> Records(std::size_t count) {
    std::vector<AnalyticsRecord> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        records[i].time = "2026-12-25T10:00:00.000Z";
        records[i].name = "e" + std::to_string(i);
    }
    return records;
}

// 1000 is far above the number of records in these tests, so this lists the whole queue from
// oldest to newest.
std::vector<std::string> Names(const AnalyticsDiskQueue& queue) {
    std::vector<std::string> names;
    for (const auto& record : queue.Front(1000)) names.push_back(record.name);
    return names;
}

// Adds raw text behind the queue's back, without a line end, as an interrupted write would leave
// it.
void Append(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::app | std::ios::binary) << text;
}

TEST(AnalyticsDiskQueue, ARestartKeepsWhatWasNotAcknowledgedInOrder) {
    Velmo::Testing::TempDir dir;
    {
        AnalyticsDiskQueue queue(dir.Path(), 100);
        queue.Append(Records(4));
        // The inner block ends right after this, so the first queue is destroyed before the folder
        // is opened again. That holds for the other tests here too.
        queue.Acknowledge(2);
    }
    AnalyticsDiskQueue reopened(dir.Path(), 100);
    EXPECT_EQ(Names(reopened), (std::vector<std::string>{"e2", "e3"}));
    reopened.Append(Records(1));
    // The first four records took the numbers 1 to 4. The new one gets 5 even though only two of
    // them were still queued.
    EXPECT_EQ(reopened.Front(10).back().seq, 5U) << "numbers are never reused";
}

TEST(AnalyticsDiskQueue, ATornLastLineIsTheRecordThatWasNeverQueued) {
    Velmo::Testing::TempDir dir;
    {
        AnalyticsDiskQueue queue(dir.Path(), 100);
        queue.Append(Records(2));
    }
    // The record breaks off inside its time value and has no line end, so its append was never
    // completed.
    Append(dir.Path() / AnalyticsDiskQueue::FileName, "{\"seq\":3,\"time\":\"2026");
    // The file is read while the queue is constructed, so the capture must be in place first.
    Velmo::Engine::LogCapture log;
    AnalyticsDiskQueue reopened(dir.Path(), 100);
    EXPECT_EQ(Names(reopened), (std::vector<std::string>{"e0", "e1"}));
    // A torn last line is an expected result of a crash and must not be reported as damage.
    EXPECT_FALSE(log.Contains(Velmo::Engine::LogLevel::Error, "damaged")) << log.AllText();
}

TEST(AnalyticsDiskQueue, ADamagedFileIsKeptAsideAndReportedAndItsReadableRecordsStayQueued) {
    Velmo::Testing::TempDir dir;
    {
        AnalyticsDiskQueue queue(dir.Path(), 100);
        queue.Append(Records(2));
    }
    const auto file = dir.Path() / AnalyticsDiskQueue::FileName;
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    in.close();
    // Unlike a torn ending, the bad line is complete and sits between two good ones. Both records
    // were read beforehand, because opening with trunc empties the file.
    std::ofstream(file, std::ios::trunc) << first << "\nnot a record\n" << second << "\n";
    Velmo::Engine::LogCapture log;
    AnalyticsDiskQueue reopened(dir.Path(), 100);
    EXPECT_EQ(Names(reopened), (std::vector<std::string>{"e0", "e1"}));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error, "1 damaged lines")) << log.AllText();
    std::size_t aside = 0;
    // Only the start of the copy's name is fixed, so the folder is searched by prefix; rfind with
    // position 0 matches at the beginning only.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind("analytics-queue.damaged-", 0) == 0) {
            ++aside;
            std::ifstream file(entry.path());
            // The extra parentheses around the first argument keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_NE(text.find("not a record"), std::string::npos);
        }
    EXPECT_EQ(aside, 1U);
}

TEST(AnalyticsDiskQueue, ADamagedAcknowledgementSendsEverythingAgainRatherThanLosingIt) {
    Velmo::Testing::TempDir dir;
    {
        AnalyticsDiskQueue queue(dir.Path(), 100);
        queue.Append(Records(3));
        queue.Acknowledge(1);
    }
    // Replaces the stored acknowledgement. e0 had been acknowledged, yet it is back in the list
    // below: without a readable position the queue cannot tell what was sent, and a repeat is
    // preferred to a loss.
    std::ofstream(dir.Path() / AnalyticsDiskQueue::AckFileName) << "garbage";
    Velmo::Engine::LogCapture log;
    AnalyticsDiskQueue reopened(dir.Path(), 100);
    EXPECT_EQ(Names(reopened), (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error, "is damaged")) << log.AllText();
}

}  // namespace
