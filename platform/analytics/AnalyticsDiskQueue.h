// The upload queue of the HTTP sink, kept in the data folder so that no event is lost when the
// network or the process fails. Records are appended with an fsync; the last acknowledged
// sequence number lives in its own file, replaced atomically, so a kill at any instant leaves
// both readable and nothing acknowledged is sent again. Bounded: past `maxRecords` the oldest
// records are dropped, with a logged count. Not thread-safe: one owner thread.
#pragma once

#include "game/analytics/AnalyticsRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <vector>

namespace Velmo::Platform {

using Common::Analytics::AnalyticsRecord;

class AnalyticsDiskQueue {
public:
    static constexpr char FileName[] = "analytics-queue.jsonl";
    static constexpr char AckFileName[] = "analytics-queue.ack";

    AnalyticsDiskQueue(std::filesystem::path folder, std::size_t maxRecords);

    // Numbers the records and makes them durable before returning.
    void Append(std::vector<AnalyticsRecord> records);
    bool Empty() const { return _pending.empty(); }
    std::size_t Size() const { return _pending.size(); }
    // The oldest records, at most `count`.
    std::vector<AnalyticsRecord> Front(std::size_t count) const;
    // Every record up to `seq` is done; durable before returning.
    void Acknowledge(std::uint64_t seq);
    // Records dropped at the bound since the queue was opened.
    std::uint64_t Dropped() const { return _dropped; }

private:
    void Load();
    void KeepAside(const std::filesystem::path& file, std::size_t damagedLines);
    void WriteAck();
    void Compact();

    std::filesystem::path _folder;
    std::size_t _maxRecords;
    std::deque<AnalyticsRecord> _pending;
    std::uint64_t _acknowledged = 0;
    std::uint64_t _nextSeq = 1;
    std::uint64_t _dropped = 0;
    // Acknowledged lines still in the file, removed by the next compaction.
    std::size_t _doneLines = 0;
    // Set while appends fail, so the failure is said once.
    bool _unwritable = false;
};

}  // namespace Velmo::Platform
