// Queues events for upload, says so, and waits to be killed:
// analytics_kill_writer DATA_DIR URL COUNT MAX_BATCH
#include "platform/analytics/HttpAnalyticsSink.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // argc counts the program name too, so the four arguments make 5.
    if (argc != 5) {
        std::fprintf(stderr, "usage: analytics_kill_writer DATA_DIR URL COUNT MAX_BATCH\n");
        return 2;
    }
    Velmo::Platform::AnalyticsHttpSettings settings;
    settings.url = argv[2];
    // std::stoul throws on text that is not a number, and nothing here catches it.
    settings.maxBatch = std::stoul(argv[4]);
    Velmo::Platform::SteadyRetryClock clock;
    Velmo::Platform::HttpAnalyticsSink sink(argv[1], settings, clock);
    std::vector<Velmo::Platform::AnalyticsRecord> records(std::stoul(argv[3]));
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].time = "2026-12-25T10:00:00.000Z";
        records[i].name = "event_" + std::to_string(i);
    }
    sink.Write(records);
    std::printf("queued\n");
    // Output to a pipe is buffered in blocks, so without the flush a parent would not see the line
    // while this process sits in pause().
    std::fflush(stdout);
    while (true) pause();
}
