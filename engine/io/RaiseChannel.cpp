/*
 * Carries a one-word exchange over a Unix stream socket: the asking side connects, sends a fixed
 * request and waits for a fixed reply, while the listening side serves one client at a time on its
 * own thread. That thread sleeps in poll on both the listening socket and a pipe, and a byte in
 * the pipe ends it. The callback does not run there but goes through the main thread's inbox, so
 * the reply confirms the post, not a raised window.
 */
#include "engine/io/RaiseChannel.h"

#include "engine/log/Log.h"
#include "engine/loop/MainThreadInbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace Velmo::Engine {

namespace {

constexpr std::string_view Request = "raise\n";
constexpr std::string_view Answer = "ok\n";
// How long a second launch waits for the running game's answer.
constexpr int AnswerWaitMs = 2000;

std::optional<sockaddr_un> AddressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The terminating zero must fit too: with Linux's 108-byte sun_path, 107 characters pass and
    // 108 are refused.
    if (text.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

// Up to `size` bytes within `waitMs`, unless `stop` becomes readable first; what came, empty on
// a timeout, a stop or an error.
std::string ReadSome(int fd, std::size_t size, int waitMs, int stop = -1) {
    pollfd ready[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    // Without a stop descriptor only the first entry is polled, and the second keeps its zero
    // revents. When both are ready, the stop wins.
    if (poll(ready, stop >= 0 ? 2 : 1, waitMs) <= 0 || ready[1].revents != 0) return {};
    std::string text(size, '\0');
    const ssize_t got = read(fd, text.data(), size);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

bool WriteAll(int fd, std::string_view text) {
    // MSG_NOSIGNAL turns a peer that has hung up into a failed send instead of a SIGPIPE, which by
    // default would end the process.
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

}  // namespace

bool RaiseChannel::AskToRaise(const std::filesystem::path& folder) {
    const auto address = AddressOf(folder / FileName);
    if (!address) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool asked = connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
                       WriteAll(fd, Request) && ReadSome(fd, Answer.size(), AnswerWaitMs) == Answer;
    close(fd);
    return asked;
}

RaiseChannel::RaiseChannel(const std::filesystem::path& folder, MainThreadInbox& inbox,
                           std::function<void()> raise)
    : _path(folder / FileName), _inbox(inbox), _raise(std::move(raise)) {
    const auto address = AddressOf(_path);
    if (!address) {
        Log::Warning(
            "raise: the data folder's path is too long for a socket; a second launch cannot raise the "
            "window");
        return;
    }
    // Left by a game that ended without removing it: this game holds the lock, so nobody listens there.
    unlink(_path.c_str());
    _socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        listen(_socket, 4) != 0 || pipe2(_stop, O_CLOEXEC) != 0) {
        Log::Warning("raise: cannot listen at {}: {}; a second launch cannot raise the window",
                     _path.string(), std::strerror(errno));
        if (_socket >= 0) close(_socket);
        // Marks the channel as not listening, so the destructor returns early and does not join a
        // thread that was not started.
        _socket = -1;
        return;
    }
    _thread = std::thread([this] { Serve(); });
}

RaiseChannel::~RaiseChannel() {
    if (_socket < 0) return;
    const char stop = 1;
    (void)!write(_stop[1], &stop, 1);
    // The thread still polls these descriptors, so it must have ended before they are closed.
    _thread.join();
    close(_socket);
    close(_stop[0]);
    close(_stop[1]);
    unlink(_path.c_str());
}

void RaiseChannel::Serve() {
    while (true) {
        pollfd waits[2] = {{_socket, POLLIN, 0}, {_stop[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        if ((waits[0].revents & POLLIN) == 0) continue;
        const int client = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Watching the stop pipe here too keeps a silent client from holding up the destructor for
        // the full wait.
        if (ReadSome(client, Request.size(), AnswerWaitMs, _stop[0]) == Request) {
            _inbox.Post(_raise);
            WriteAll(client, Answer);
        }
        close(client);
    }
}

}  // namespace Velmo::Engine
