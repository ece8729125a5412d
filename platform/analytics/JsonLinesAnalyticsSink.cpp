/*
 * Appends records as JSON lines to one open file and moves that file aside when the next line
 * would pass the size limit. Write takes each record through Open, a Rotate if needed and Append,
 * and counts it as dropped when it cannot be written. The descriptor and the tracked size link
 * these steps: -1 means that Open has work to do, and the size decides both when to rotate and
 * where to cut off a partial line.
 */
#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include "engine/log/Log.h"
#include "platform/analytics/AppendFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Velmo::Platform {

using Engine::Log;

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    if (_fd >= 0) ::close(_fd);
    if (_dropped > 0)
        Log::Error("Analytics: {0} event(s) of this run could not be written to {1} and are lost", _dropped,
                   (_folder / FileName).string());
}

bool JsonLinesAnalyticsSink::Open() {
    if (_fd >= 0) return true;
    // After a failed open no later call tries again; the records are only counted as dropped.
    if (_failed) return false;
    const auto path = _folder / FileName;
    std::string error;
    _fd = AppendFile::Open(path, error);
    if (_fd < 0) {
        // Said once: a file that cannot be written stays so for the run.
        Log::Error("Analytics: {0}; events are not recorded", error);
        _failed = true;
        return false;
    }
    // What earlier runs left in the file counts towards the limit.
    struct stat status {};
    _size = ::fstat(_fd, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

void JsonLinesAnalyticsSink::Rotate() {
    ::close(_fd);
    _fd = -1;
    std::error_code error;
    std::filesystem::rename(_folder / FileName, _folder / RotatedFileName, error);
    if (error) Log::Warning("Analytics: cannot rotate {0}: {1}", FileName, error.message());
    _size = 0;
}

// The whole line or nothing: a part written before the disk filled is cut off again.
bool JsonLinesAnalyticsSink::Append(const std::string& line) {
    std::size_t written = 0;
    int error = 0;
    while (written < line.size()) {
        const ssize_t put = ::write(_fd, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            error = put < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(put);
    }
    if (error == 0) {
        _size += line.size();
        return true;
    }
    // With 1000 bytes tracked and 50 of a 200-byte line written, the file is cut back to 1000. If
    // the cut fails, the 50 stay and the size becomes 1050.
    if (written > 0 && ::ftruncate(_fd, static_cast<off_t>(_size)) != 0) _size += written;
    if (!_writeFailureTold) {
        _writeFailureTold = true;
        Log::Error(
            "Analytics: writing {0} failed: {1}; the events that cannot be written are dropped and counted",
            (_folder / FileName).string(), std::strerror(error));
    }
    return false;
}

void JsonLinesAnalyticsSink::Write(const std::vector<AnalyticsRecord>& records) {
    for (const auto& record : records) {
        if (!Open()) {
            ++_dropped;
            continue;
        }
        std::string line = record.ToJsonLine();
        line += '\n';
        // A line longer than the limit still goes whole into an empty file. Rotate leaves the
        // descriptor at -1, so the Open below opens the file anew.
        if (_size > 0 && _size + line.size() > _maxBytes) Rotate();
        if (!Open() || !Append(line)) ++_dropped;
    }
}

}  // namespace Velmo::Platform
