/*
 * Answers upload requests on a loopback socket from one background thread, giving each the next
 * scripted reply. The constructor binds, listens and starts the thread; Serve takes a connection
 * at a time and passes it to Handle, which reads the request, records it and replies. The script,
 * the count and the recorded data are shared with the test's thread under _mutex, and _changed
 * wakes WaitForRequests. A byte in the _wake pipe ends the blocking polls, so the destructor can
 * join the thread even while a request is held.
 */
#include "UploadTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

// send may take only part of the text: if 60 of 100 bytes go out, the next call offers the 40 from
// offset 60. MSG_NOSIGNAL turns a write to a closed connection into an error, which ends the loop,
// instead of a SIGPIPE that would kill the test program.
void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string Response(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

UploadTestServer::UploadTestServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 8) != 0)
        throw std::runtime_error("test server cannot listen");
    // The system picks the port at bind, so it is read back afterwards, in network byte order.
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (::pipe2(_wake, O_CLOEXEC) != 0) throw std::runtime_error("test server cannot make its pipe");
    // Started last, because Serve uses the listener and the pipe at once.
    _thread = std::thread([this] { Serve(); });
}

UploadTestServer::~UploadTestServer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    const char byte = 0;
    // Nothing reads this byte, so the pipe stays readable: a Handle woken in the middle of a
    // request returns, and the next poll in Serve sees the same byte and ends the thread.
    [[maybe_unused]] const auto written = ::write(_wake[1], &byte, 1);
    _thread.join();
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

std::string UploadTestServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/events";
}

void UploadTestServer::Script(std::vector<Answer> answers) {
    std::lock_guard lock(_mutex);
    // Replaces what is left of an earlier script instead of adding to it.
    _script.assign(answers.begin(), answers.end());
    _changed.notify_all();
}

void UploadTestServer::WaitForRequests(std::size_t count) {
    std::unique_lock lock(_mutex);
    // The count runs from construction, so a number already reached returns at once.
    _changed.wait(lock, [&] { return _requests >= count; });
}

std::size_t UploadTestServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<nlohmann::json> UploadTestServer::AcknowledgedEvents() const {
    std::lock_guard lock(_mutex);
    return _acknowledged;
}

std::vector<std::uint64_t> UploadTestServer::AcknowledgedSeqs() const {
    std::vector<std::uint64_t> seqs;
    for (const auto& event : AcknowledgedEvents()) seqs.push_back(event.at("seq").get<std::uint64_t>());
    return seqs;
}

std::string UploadTestServer::LastHeaders() const {
    std::lock_guard lock(_mutex);
    return _lastHeaders;
}

void UploadTestServer::Serve() {
    while (true) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return;
        const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

void UploadTestServer::Handle(int client) {
    std::string request;
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    char buffer[4096];
    while (true) {
        // A request is whole at headerEnd + 4 + length bytes, the 4 being the blank line: 120 + 4
        // + 50 makes 174. Without a Content-Length the length stays 0 and the header alone
        // completes it.
        if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + length) break;
        pollfd fds[2] = {{client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
        // The whole text is searched after each read, so a blank line split between two reads is
        // still found.
        if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
            const auto at = request.find("Content-Length: ");
            if (at != std::string::npos && at < headerEnd) length = std::stoul(request.substr(at + 16));
        }
    }
    const auto events = nlohmann::json::parse(request.substr(headerEnd + 4, length)).at("events");
    Answer answer = Answer::Acknowledge;
    {
        // A waiter woken by the count finds the request's events already acknowledged.
        std::lock_guard lock(_mutex);
        ++_requests;
        _lastHeaders = request.substr(0, headerEnd);
        if (!_script.empty()) {
            answer = _script.front();
            _script.pop_front();
        }
        // Events of a refused request are not kept, so a batch sent again after a 503 is recorded
        // once.
        if (answer == Answer::Acknowledge)
            for (const auto& event : events) _acknowledged.push_back(event);
    }
    _changed.notify_all();
    switch (answer) {
        case Answer::Acknowledge:
            SendAll(client, Response(200, nlohmann::json{{"accepted", events.size()}}.dump()));
            break;
        case Answer::Status503:
            SendAll(client, Response(503, "{}"));
            break;
        case Answer::Status400:
            SendAll(client, Response(400, "{}"));
            break;
        case Answer::OkWithGarbage:
            SendAll(client, Response(200, "<html>not an acknowledgement"));
            break;
        case Answer::NotHttp:
            SendAll(client, "\x01\x02 garbage\r\n\r\n");
            break;
        case Answer::Close:
            break;
        case Answer::Hold: {
            // Ends when the client hangs up or the destructor writes its byte; the loop repeats
            // only when poll itself fails.
            pollfd fds[2] = {{client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
            while (::poll(fds, 2, -1) < 0) {
            }
            break;
        }
    }
}
