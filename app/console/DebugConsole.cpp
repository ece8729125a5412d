/*
 * Splits the input into lines on a reader thread and runs each line as a command on the main
 * thread. Listen starts the thread, Read posts every complete line to the inbox, and Execute
 * parses it and answers, passing ad commands to ShowAd. Two things cover the shutdown: an event
 * descriptor wakes the reader, and a weak pointer lets lines still queued notice that the console
 * is gone.
 */
#include "app/console/DebugConsole.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Strips the carriage return too, so input with CRLF line ends works. The result is a view into
// the caller's text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be one number that fits an int: "12x", "+5", an empty text and an overflow
// all give nullopt, while "-3" parses.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The order matters: signal, join, then close. Closing first would take the descriptor away while
// the reader still polls it.
DebugConsole::~DebugConsole() {
    if (_stop >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(_stop, &one, sizeof one);
    }
    if (_reader.joinable()) _reader.join();
    if (_stop >= 0) close(_stop);
}

void DebugConsole::Listen(int fd, Velmo::Engine::MainThreadInbox& inbox) {
    // Made before the thread starts, because Read polls it from its first pass.
    _stop = eventfd(0, EFD_CLOEXEC);
    if (_stop < 0) {
        Velmo::Engine::Log::Error("debug console: cannot make its stop signal: {}", std::strerror(errno));
        return;
    }
    // The inbox is held by reference, so it must outlive the reader thread.
    _reader = std::thread([this, fd, &inbox] { Read(fd, inbox); });
}

void DebugConsole::WaitForEnd() {
    if (_reader.joinable()) _reader.join();
}

void DebugConsole::Execute(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return;
    const auto space = line.find(' ');
    // Without a space the count is npos, which takes the whole line as the command.
    const std::string_view command = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? "" : Trim(line.substr(space + 1));
    if (command == "level") {
        const auto shown = ParseInt(argument);
        if (!shown || *shown < 1) {
            _out << "level: give the level's number, 1 or more\n";
        } else {
            // Shown levels count from 1 and the target from 0: "level 12" sets 11.
            _options.SetTargetLevel(*shown - 1);
            _out << fmt::format("jumping to level {}\n", *shown);
        }
    } else if (command == "ad") {
        ShowAd(argument);
    } else if (command == "help") {
        _out << "level N   jump to level N\n"
                "ad interstitial | ad rewarded   show an ad\n";
    } else {
        _out << fmt::format("unknown command {}; try help\n", command);
    }
    _out.flush();
}

void DebugConsole::ShowAd(std::string_view format) {
    Velmo::Platform::IAdNetworkSdk* network = _adNetwork ? _adNetwork() : nullptr;
    if (network == nullptr) {
        _out << "ad: the game has not started\n";
        return;
    }
    if (format == "interstitial") {
        if (!network->InterstitialIsReady()) {
            _out << "ad: no interstitial is ready yet\n";
            return;
        }
        network->InterstitialShow();
    } else if (format == "rewarded") {
        if (!network->RewardedIsReady()) {
            // Only starts the fetch; nothing is shown when the video arrives, so the command has
            // to be given again.
            network->RewardedFetch();
            _out << "ad: fetching a rewarded video; ask again once it is there\n";
            return;
        }
        network->RewardedShow();
    } else {
        _out << "ad: give interstitial or rewarded\n";
        return;
    }
    _out << fmt::format("showing a{} {}\n", format == "interstitial" ? "n" : "", format);
}

// Waits on the stop signal too, so that the destructor stops the thread at once without closing
// the descriptor.
void DebugConsole::Read(int fd, Velmo::Engine::MainThreadInbox& inbox) {
    std::string pending;
    char buffer[256];
    while (true) {
        pollfd requests[] = {{fd, POLLIN, 0}, {_stop, POLLIN, 0}};
        const int ready = poll(requests, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        // The stop signal is checked before the input, so input that is ready at the same moment
        // is left unread.
        if (ready < 0 || requests[1].revents != 0) return;
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0) return;
        pending.append(buffer, static_cast<std::size_t>(count));
        // One read can hold several lines or part of one: "level 3\nhe" posts "level 3" and keeps
        // "he" for the next read.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            // The line is copied into the task because pending is changed right after. The weak
            // pointer is tested before this is used, which relies on the console being destroyed
            // on the thread that runs the inbox.
            inbox.Post([this, alive = std::weak_ptr<bool>(_alive), line = pending.substr(0, end)] {
                if (!alive.expired()) Execute(line);
            });
            pending.erase(0, end + 1);
        }
    }
}
