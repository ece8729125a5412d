/*
 * Reads the rotated and the current events file, parses them line by line and prints totals per
 * name and per day. A file that cannot be read is reported and passed over, and lines that do not
 * parse are only counted, so damage in one place does not hide the other events.
 */
#include "platform/analytics/EventsSummary.h"

#include "engine/io/BoundedFileReader.h"
#include "game/analytics/AnalyticsRecord.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace Velmo::Platform {

namespace {

// Each file stays under the sink's rotation limit; anything far larger is not one of them.
constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;

}  // namespace

bool EventsSummary::Print(const std::filesystem::path& dataDir, std::ostream& out) {
    // Ordered maps, so names and days print sorted.
    std::map<std::string, std::size_t> perName;
    std::map<std::string, std::size_t> perDay;
    std::size_t total = 0;
    std::size_t unreadable = 0;
    bool found = false;
    // The rotated file holds the older events.
    for (const char* name : {JsonLinesAnalyticsSink::RotatedFileName, JsonLinesAnalyticsSink::FileName}) {
        const auto path = dataDir / name;
        // Looks at the entry itself without following links, so a dangling link is not taken for a
        // missing file and goes on to the reader.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path))) continue;
        const auto read = Engine::BoundedFileReader::Read(path, MaxFileBytes);
        if (!read.Ok()) {
            fmt::print(out, "skipped: {}\n", read.error);
            continue;
        }
        // Set once a file is readable, even if it is empty: that prints "0 events" and returns
        // true.
        found = true;
        std::istringstream file(read.text);
        for (std::string line; std::getline(file, line);) {
            const auto record = AnalyticsRecord::FromJsonLine(line);
            if (!record) {
                ++unreadable;
                continue;
            }
            ++total;
            ++perName[record->name];
            // The first ten characters are the length of a YYYY-MM-DD day; a shorter time is taken
            // whole, since substr from 0 does not throw.
            ++perDay[record->time.substr(0, 10)];
        }
    }
    if (!found) {
        fmt::print(out, "no recorded events in {}\n", (dataDir / JsonLinesAnalyticsSink::FileName).string());
        return false;
    }
    fmt::print(out, "{} events\n", total);
    fmt::print(out, "per name:\n");
    for (const auto& [name, count] : perName) fmt::print(out, "  {:<32} {}\n", name, count);
    fmt::print(out, "per day:\n");
    for (const auto& [day, count] : perDay) fmt::print(out, "  {:<32} {}\n", day, count);
    if (unreadable > 0) fmt::print(out, "{} unreadable lines skipped\n", unreadable);
    return true;
}

}  // namespace Velmo::Platform
