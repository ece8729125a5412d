// The default sink: one JSON line per event in events.jsonl of the data folder. When the file
// would pass its size limit it becomes events.1.jsonl (replacing the older one), so the two
// files never hold more than twice the limit. A line that cannot be written whole (a full disk)
// is taken back, so the file holds whole lines only; the events dropped are counted, and said
// once when the first is dropped and in sum when the sink closes.
#pragma once

#include "platform/analytics/IAnalyticsSink.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Velmo::Platform {

class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr char FileName[] = "events.jsonl";
    static constexpr char RotatedFileName[] = "events.1.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 4 * 1024 * 1024;

    explicit JsonLinesAnalyticsSink(std::filesystem::path folder, std::uintmax_t maxBytes = DefaultMaxBytes);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void Write(const std::vector<AnalyticsRecord>& records) override;

    // Events that could not be written, since the sink opened.
    std::uint64_t Dropped() const { return _dropped; }

private:
    bool Open();
    void Rotate();
    bool Append(const std::string& line);

    std::filesystem::path _folder;
    std::uintmax_t _maxBytes;
    int _fd = -1;
    std::uintmax_t _size = 0;
    bool _failed = false;
    bool _writeFailureTold = false;
    std::uint64_t _dropped = 0;
};

}  // namespace Velmo::Platform
