/*
 * Answers HTTP requests on a loopback port from one background thread, so a test can drive a real
 * client against good and bad replies. The thread accepts a client, reads its request, counts it
 * and replies before it accepts the next. The reply and the count pass between the test and that
 * thread under _mutex. The thread's polls also watch a wake pipe, which the destructor writes to
 * so that the thread ends before its descriptors close.
 */
#include "tests/platform/remoteconfig/TestHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

// Checked before each read of at most 4096 bytes, so a request can end slightly above it. Headers
// that reach it without a blank line are answered all the same.
constexpr std::size_t MaxRequestBytes = 64 * 1024;

int Listen(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // The zeroed port lets the kernel pick a free one, which getsockname then reads back for the
    // caller.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int client, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a client that hung up into an error return; without it SIGPIPE would
        // end the test process.
        const auto n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    _listener = Listen(_port);
    if (::pipe2(_wake, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // Started last, because Serve uses the listener and the pipe at once.
    _thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    const char stop = 's';
    // The byte is never read, so it stays visible to whichever poll the thread reaches next.
    // Joining comes before closing, or the thread could poll a closed descriptor.
    [[maybe_unused]] const auto written = ::write(_wake[1], &stop, 1);
    _thread.join();
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void TestHttpServer::SetReply(Reply reply) {
    std::lock_guard lock(_mutex);
    _reply = std::move(reply);
}

std::string TestHttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/config";
}

int TestHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

bool TestHttpServer::WaitForRequests(int count, std::chrono::seconds timeout) {
    std::unique_lock lock(_mutex);
    // Counts requests since construction, so one that arrived before the call satisfies it at
    // once.
    return _requestArrived.wait_for(lock, timeout, [&] { return _requests >= count; });
}

std::string TestHttpServer::RefusingUrl() {
    std::uint16_t port = 0;
    ::close(Listen(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/config";
}

void TestHttpServer::Serve() {
    while (true) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) return;
        if (fds[1].revents != 0) return;
        const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

void TestHttpServer::Handle(int client) {
    if (!ReadRequest(client)) return;
    Reply reply;
    {
        // Counting comes before answering, so a test can wait for a request that is then stalled.
        // Copying the reply frees the lock during the answer, which Stall may hold open for long.
        std::lock_guard lock(_mutex);
        ++_requests;
        reply = _reply;
    }
    _requestArrived.notify_all();
    Answer(client, reply);
}

bool TestHttpServer::ReadRequest(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes) {
        pollfd fds[2] = {{client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0) return false;
        const auto n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void TestHttpServer::Answer(int client, const Reply& reply) {
    const std::string status = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
    const std::string type = "Content-Type: application/json\r\nConnection: close\r\n";
    switch (reply.behaviour) {
        case Behaviour::Respond:
            SendAll(client, status + type + "Content-Length: " + std::to_string(reply.body.size()) +
                                "\r\n\r\n" + reply.body);
            break;
        case Behaviour::RespondUntilClose:
            SendAll(client, status + type + "\r\n" + reply.body);
            break;
        case Behaviour::TruncateBody:
            SendAll(client, status + type + "Content-Length: " + std::to_string(reply.body.size() + 100) +
                                "\r\n\r\n" + reply.body);
            break;
        case Behaviour::CloseWithoutAnswer:
            break;
        case Behaviour::Stall:
            AwaitClientOrStop(client);
            break;
    }
}

void TestHttpServer::AwaitClientOrStop(int client) {
    char buffer[256];
    while (true) {
        pollfd fds[2] = {{client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0) return;
        if (::recv(client, buffer, sizeof(buffer), 0) <= 0) return;
    }
}
