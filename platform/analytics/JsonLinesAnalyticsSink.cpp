/*
 * Appends records to a file as lines of JSON and moves the file aside before a line would take it
 * past the limit. Write opens the file when first needed, and _size follows its length so that it
 * is not queried for every record. Nothing here takes a lock; calls must come from one thread at a
 * time.
 */
#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include "engine/log/Log.h"
#include "platform/analytics/AppendFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Velmo::Platform {

using Engine::Log;

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    if (_file) std::fclose(_file);
}

bool JsonLinesAnalyticsSink::Open() {
    if (_file) return true;
    if (_failed) return false;
    const auto path = _folder / FileName;
    std::string error;
    const int fd = AppendFile::Open(path, error);
    _file = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
    if (!_file) {
        // After a successful fdopen the stream owns the descriptor; only when that fails must it
        // be closed here.
        if (fd >= 0) ::close(fd);
        // Said once: a file that cannot be written stays so for the run.
        Log::Error("Analytics: {0}; events are not recorded",
                   error.empty() ? "cannot open " + path.string() : error);
        _failed = true;
        return false;
    }
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    _size = sizeError ? 0 : size;
    return true;
}

// Needs an open file and leaves none; the caller must call Open again before writing.
void JsonLinesAnalyticsSink::Rotate() {
    std::fclose(_file);
    _file = nullptr;
    std::error_code error;
    std::filesystem::rename(_folder / FileName, _folder / RotatedFileName, error);
    if (error) Log::Warning("Analytics: cannot rotate {0}: {1}", FileName, error.message());
    _size = 0;
}

void JsonLinesAnalyticsSink::Write(const std::vector<AnalyticsRecord>& records) {
    for (const auto& record : records) {
        if (!Open()) return;
        std::string line = record.ToJsonLine();
        line += '\n';
        // With a limit of 100 and 90 bytes written, a line of 10 still fits and one of 11 rotates.
        // An empty file takes a line of any length, as rotating it would gain nothing.
        if (_size > 0 && _size + line.size() > _maxBytes) {
            Rotate();
            if (!Open()) return;
        }
        if (std::fwrite(line.data(), 1, line.size(), _file) != line.size()) {
            Log::Error("Analytics: writing {0} failed: {1}", FileName, std::strerror(errno));
            return;
        }
        _size += line.size();
    }
    // Flushed once for the batch, not for each line.
    std::fflush(_file);
}

}  // namespace Velmo::Platform
