// The default sink: one JSON line per event in events.jsonl of the data folder. When the file
// would pass its size limit it becomes events.1.jsonl (replacing the older one), so the two
// files never hold more than twice the limit.
#pragma once

#include "platform/analytics/IAnalyticsSink.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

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

private:
    bool Open();
    void Rotate();

    std::filesystem::path _folder;
    std::uintmax_t _maxBytes;
    std::FILE* _file = nullptr;
    std::uintmax_t _size = 0;
    bool _failed = false;
};

}  // namespace Velmo::Platform
