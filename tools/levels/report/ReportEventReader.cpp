/*
 * Feeds one file at a time, line by line, to the aggregator; a line that is too long, does not
 * parse or is refused there is counted and passed over, so only a file that cannot be read stops
 * the caller.
 */
#include "tools/levels/report/ReportEventReader.h"

#include "tools/levels/report/EventLineStream.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <system_error>

using Velmo::Common::Analytics::AnalyticsRecord;

bool ReportEventReader::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    // The error code keeps this from throwing; a missing path is simply no folder and fails at the
    // opening below.
    if (std::filesystem::is_directory(path, code)) {
        error = fmt::format("{} is a folder, not an events file", path.string());
        return false;
    }
    EventLineStream lines(path);
    if (!lines.IsOpen()) {
        error = fmt::format("cannot read {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    const std::string source = path.string();
    std::string line;
    bool tooLong = false;
    while (lines.Next(line, tooLong)) {
        // Blank lines are passed over without being counted as skipped.
        if (!tooLong && line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto record = tooLong ? std::nullopt : AnalyticsRecord::FromJsonLine(line);
        if (!record || !_aggregator.Add(*record, source)) Skip(path, lines.LineNumber());
    }
    return true;
}

void ReportEventReader::Skip(const std::filesystem::path& path, std::int64_t lineNumber) {
    if (_skipped++ == 0) _firstSkipped = fmt::format("{}:{}", path.string(), lineNumber);
}
