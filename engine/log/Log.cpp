/*
 * Sends each line to one shared spdlog logger and to every attached capture, under a single mutex.
 * The logger is made on first use with stderr alone, and replaced when a file is set. Captures
 * register themselves on construction, leave on destruction and keep their own copies of the
 * lines.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Velmo::Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;
};

// A function-local static is built on the first call, so logging works even from another file's
// static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

std::shared_ptr<spdlog::logger> MakeLogger(const std::string& path) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    if (!path.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
    auto logger = std::make_shared<spdlog::logger>("velmo", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    // Info lines may wait in a buffer; a warning or error pushes them out.
    logger->flush_on(spdlog::level::warn);
    return logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.logger) state.logger = MakeLogger({});
    // The text goes in as an argument, so braces in it are not read as format fields.
    state.logger->log(ToSpdlog(level), "{}", text);
    // The shared mutex is held while each capture takes its own, so code that holds a capture's
    // mutex must not log.
    for (auto* capture : state.captures) capture->Record({level, std::string(text)});
}

void Log::SetPrintLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.logger) state.logger = MakeLogger({});
    state.logger->set_level(ToSpdlog(level));
}

void Log::SetFile(const std::string& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Carried over because a new logger starts at info, which would undo an earlier SetPrintLevel.
    const auto level = state.logger ? state.logger->level() : spdlog::level::info;
    state.logger = MakeLogger(path);
    state.logger->set_level(level);
}

LogCapture::LogCapture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

// Waits for a Write in progress, so no thread records into a capture that is gone.
LogCapture::~LogCapture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

void LogCapture::Record(const LogLine& line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

std::string LogCapture::AllText() const {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const auto& line : _lines) text += line.text + "\n";
    return text;
}

}  // namespace Velmo::Engine
