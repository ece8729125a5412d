// A process killed with SIGKILL while its events wait for upload: after a restart none is lost,
// and none the server acknowledged is sent again.
#include "UploadTestServer.h"

#include "platform/analytics/HttpAnalyticsSink.h"
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Answer = UploadTestServer::Answer;

TEST(AnalyticsKill, EventsQueuedByAKilledProcessAreSentOnceAfterTheRestart) {
    struct Case {
        const char* name;
        std::vector<Answer> script;
        // How many requests the server must have received before the kill. It equals the length of
        // the script, whose last answer is Hold, so the process dies with its latest upload still
        // unanswered.
        std::size_t requestsBeforeKill;
    };
    const std::vector<Case> cases{
        {"killed during the first upload", {Answer::Hold}, 1},
        {"killed after one acknowledged batch, during the second", {Answer::Acknowledge, Answer::Hold}, 2},
        {"killed after two acknowledged batches",
         {Answer::Acknowledge, Answer::Acknowledge, Answer::Hold},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Velmo::Testing::TempDir dir;
        UploadTestServer server;
        server.Script(c.script);
        {
            // The writer has to be a separate process, since SIGKILL ends it without running
            // destructors or any other cleanup. Its argument 5 matches the five sequence numbers
            // checked at the end.
            UserTest::ChildProcess writer(ANALYTICS_KILL_WRITER,
                                          {dir.Path().string(), server.Url(), "5", "2"});
            std::string line;
            // The writer reports "queued" before the test goes on, so the kill cannot come before
            // that point.
            ASSERT_TRUE(writer.ReadLine(line));
            ASSERT_EQ(line, "queued");
            server.WaitForRequests(c.requestsBeforeKill);
            writer.Kill();
            writer.Wait();
        }
        Velmo::Platform::SteadyRetryClock clock;
        Velmo::Platform::AnalyticsHttpSettings settings;
        settings.url = server.Url();
        settings.maxBatch = 2;
        Velmo::Platform::HttpAnalyticsSink restarted(dir.Path(), settings, clock);
        // The new sink opens the same folder and finds what the killed process left. Waiting for
        // an empty queue ensures that all uploads are acknowledged before the comparison.
        restarted.WaitFor([](const auto& status) { return status.queued == 0; });
        std::vector<std::uint64_t> all(5);
        std::iota(all.begin(), all.end(), 1);
        // The whole list must be 1 to 5: a lost event would leave a gap, and one acknowledged
        // twice would make the list longer.
        EXPECT_EQ(server.AcknowledgedSeqs(), all);
    }
}

}  // namespace
