/*
 * Keeps unsent events both in memory and in a file of one JSON line each, tied together by rising
 * sequence numbers. Append numbers records and adds them to both; Front hands out copies of the
 * oldest, and Acknowledge removes them once they are done. Acknowledging does not touch the queue
 * file at once: the highest finished number is written to the ack file, and Compact later rewrites
 * the queue without the finished lines. Load rebuilds the memory state by comparing each line's
 * number with the acknowledged one.
 */
#include "platform/analytics/AnalyticsDiskQueue.h"

#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"
#include "game/user/Ticks.h"
#include "platform/analytics/AppendFile.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace Velmo::Platform {

using Engine::Log;

namespace {

// Acknowledged lines kept in the file before it is rewritten without them.
constexpr std::size_t CompactAfter = 512;
// Far above what the bound of queued events ever writes.
constexpr std::size_t MaxFileBytes = 256 * 1024 * 1024;

// write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, the next call offers the remaining 6. A result of 0 counts as failure, which
// keeps the loop from spinning forever.
bool WriteAllDurably(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Writes `text` to a temporary file beside `path`, then renames it over `path`.
bool ReplaceDurably(const std::filesystem::path& path, const std::string& text) {
    const auto temporary = std::filesystem::path(path.string() + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The content is synced before the rename; otherwise a power loss could leave the final name
    // pointing at an incomplete file.
    const bool written = WriteAllDurably(fd, text);
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
    // The rename is a change to the folder, so the folder is synced too. Failing to open it does
    // not fail the replacement, because the new file is already in place.
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

// A bound of 0 is raised to 1, so the newest record always survives the trimming in Append.
AnalyticsDiskQueue::AnalyticsDiskQueue(std::filesystem::path folder, std::size_t maxRecords)
    : _folder(std::move(folder)), _maxRecords(maxRecords == 0 ? 1 : maxRecords) {
    Load();
}

void AnalyticsDiskQueue::Load() {
    const auto ackPath = _folder / AckFileName;
    // symlink_status looks at the entry itself, so a dangling link counts as present and reaches
    // the reader instead of passing for a missing file.
    if (std::filesystem::exists(std::filesystem::symlink_status(ackPath))) {
        const auto ack = Engine::BoundedFileReader::Read(ackPath, 64);
        // Parsing stops at the first non-digit, so the newline written by WriteAck does no harm;
        // an empty file gives an error.
        const auto result =
            std::from_chars(ack.text.data(), ack.text.data() + ack.text.size(), _acknowledged);
        if (!ack.Ok() || result.ec != std::errc{}) {
            Log::Error("Analytics: {0} is damaged; every queued event is sent again", AckFileName);
            _acknowledged = 0;
        }
    }
    // Numbering continues from the acknowledged number because a compacted queue file may be empty
    // and hold no number to continue from.
    _nextSeq = _acknowledged + 1;
    const auto path = _folder / FileName;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path))) return;
    const auto read = Engine::BoundedFileReader::Read(path, MaxFileBytes);
    if (!read.Ok()) {
        Log::Error("Analytics: the upload queue cannot be read: {0}", read.error);
        return;
    }
    const std::string& text = read.text;
    std::size_t damaged = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        const bool complete = end != std::string::npos;
        const std::string line = text.substr(start, complete ? end - start : std::string::npos);
        start = complete ? end + 1 : text.size();
        const auto record = AnalyticsRecord::FromJsonLine(line);
        if (!record || record->seq == 0) {
            // A kill in the middle of an append leaves a last line without its end: that record was
            // never queued. Anything else is damage.
            if (complete) ++damaged;
            continue;
        }
        _nextSeq = std::max(_nextSeq, record->seq + 1);
        if (record->seq <= _acknowledged) {
            ++_doneLines;
            continue;
        }
        _pending.push_back(*record);
    }
    // The copy has to be taken before Compact, which writes back only the records that could be
    // read.
    if (damaged > 0) KeepAside(path, damaged);
    if (!_pending.empty()) Log::Info("Analytics: {0} queued events from the last run", _pending.size());
    // A last line without its newline also forces a rewrite, since the next append would otherwise
    // be joined to it.
    if (damaged > 0 || (!text.empty() && text.back() != '\n')) Compact();
}

void AnalyticsDiskQueue::KeepAside(const std::filesystem::path& file, std::size_t damagedLines) {
    const auto aside = _folder / fmt::format("analytics-queue.damaged-{}.jsonl", Common::Ticks::UtcNow());
    std::error_code error;
    std::filesystem::copy_file(file, aside, error);
    if (error)
        Log::Error("Analytics: {0} has {1} damaged lines and cannot be kept aside: {2}", FileName,
                   damagedLines, error.message());
    else
        Log::Error(
            "Analytics: {0} has {1} damaged lines; the file is kept as {2}, the readable events stay queued",
            FileName, damagedLines, aside.filename().string());
}

void AnalyticsDiskQueue::Append(std::vector<AnalyticsRecord> records) {
    if (records.empty()) return;
    std::string text;
    for (auto& record : records) {
        record.seq = _nextSeq++;
        text += record.ToJsonLine();
        text += '\n';
    }
    std::string error;
    const int fd = AppendFile::Open(_folder / FileName, error);
    if (fd >= 0 && !WriteAllDurably(fd, text))
        error = fmt::format("cannot write {}: {}", FileName, std::strerror(errno));
    if (fd >= 0) ::close(fd);
    if (!error.empty() && !_unwritable)
        Log::Error("Analytics: {0}; queued events live in memory only", error);
    // Cleared by the next append that succeeds, so a later failure is logged again.
    _unwritable = !error.empty();
    for (auto& record : records) _pending.push_back(std::move(record));
    if (_pending.size() <= _maxRecords) return;
    const std::size_t over = _pending.size() - _maxRecords;
    Log::Warning("Analytics: upload queue full ({0} events): dropped the {1} oldest", _maxRecords, over);
    _dropped += over;
    // Dropping goes through Acknowledge so that dropped records do not return at the next start.
    // With a bound of 100 and 103 pending, `over` is 3 and the number of the third-oldest record
    // is acknowledged.
    Acknowledge(_pending[over - 1].seq);
}

// The records stay queued until Acknowledge, so a batch that failed to upload can be fetched
// again.
std::vector<AnalyticsRecord> AnalyticsDiskQueue::Front(std::size_t count) const {
    const std::size_t n = std::min(count, _pending.size());
    return {_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AnalyticsDiskQueue::Acknowledge(std::uint64_t seq) {
    if (seq <= _acknowledged) return;
    _acknowledged = seq;
    while (!_pending.empty() && _pending.front().seq <= seq) {
        _pending.pop_front();
        ++_doneLines;
    }
    // Written before any compaction: a kill in between leaves finished lines that Load skips,
    // whereas an emptied queue with an old ack would make numbers repeat.
    WriteAck();
    // Rewriting waits for enough finished lines: acknowledged 100 at a time with others still
    // pending, the file is rewritten at the sixth call, when 600 passes 512. A drained queue is
    // emptied at once.
    if (_doneLines >= CompactAfter || (_pending.empty() && _doneLines > 0)) Compact();
}

void AnalyticsDiskQueue::WriteAck() {
    if (!ReplaceDurably(_folder / AckFileName, std::to_string(_acknowledged) + "\n"))
        Log::Error("Analytics: cannot write {0}: {1}", AckFileName, std::strerror(errno));
}

void AnalyticsDiskQueue::Compact() {
    std::string text;
    for (const auto& record : _pending) {
        text += record.ToJsonLine();
        text += '\n';
    }
    // On failure the count of finished lines stays, so a later Acknowledge tries again.
    if (ReplaceDurably(_folder / FileName, text))
        _doneLines = 0;
    else
        Log::Error("Analytics: cannot rewrite {0}: {1}", FileName, std::strerror(errno));
}

}  // namespace Velmo::Platform
