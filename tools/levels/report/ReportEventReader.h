// Streams the events files of a report into its aggregator and keeps count of the lines it
// could not take: damaged ones, and lines that are no event of the game (foreign).
#pragma once

#include "tools/levels/report/ReportAggregator.h"

#include <cstdint>
#include <filesystem>
#include <string>

class ReportEventReader {
public:
    explicit ReportEventReader(ReportAggregator& aggregator) : _aggregator(aggregator) {}

    // False with `error` when the file cannot be opened.
    bool Read(const std::filesystem::path& path, std::string& error);

    std::int64_t SkippedLines() const { return _skipped; }
    // "events.jsonl:12", of the first line skipped.
    const std::string& FirstSkipped() const { return _firstSkipped; }

private:
    void Skip(const std::filesystem::path& path, std::int64_t lineNumber);

    ReportAggregator& _aggregator;
    std::int64_t _skipped = 0;
    std::string _firstSkipped;
};
