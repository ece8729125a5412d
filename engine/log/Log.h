// The engine log: info, warning and error lines through spdlog, with a capture that tests
// attach to read what the game logged.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are not printed (they are still captured).
    static void SetPrintLevel(LogLevel level);
    // Writes lines to this file as well as stderr (empty path: stderr only).
    static void SetFile(const std::string& path);
};

// While alive, records every line logged on any thread. Captures nest: each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::string AllText() const;
    void Record(const LogLine& line);

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

// True in development builds, which add diagnostics (stream traces, debug controllers).
constexpr bool IsDevelopmentBuild() {
#ifdef VELMO_DEV_BUILD
    return true;
#else
    return false;
#endif
}

}  // namespace Velmo::Engine
