// A one-connection-at-a-time HTTP server on 127.0.0.1 for tests of the fetching client: it answers
// every request with the reply set last, or misbehaves as told.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class TestHttpServer {
public:
    enum class Behaviour {
        Respond,
        // No Content-Length: the body ends when the connection closes.
        RespondUntilClose,
        // Announces more bytes than it sends, then closes.
        TruncateBody,
        CloseWithoutAnswer,
        // Reads the request and never answers until the client gives up or the server stops.
        Stall,
    };
    struct Reply {
        int status = 200;
        std::string body;
        Behaviour behaviour = Behaviour::Respond;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void SetReply(Reply reply);
    std::string Url() const;
    int Requests() const;
    bool WaitForRequests(int count, std::chrono::seconds timeout = std::chrono::seconds(10));

    // An address on which nothing listens.
    static std::string RefusingUrl();

private:
    void Serve();
    void Handle(int client);
    bool ReadRequest(int client);
    void Answer(int client, const Reply& reply);
    void AwaitClientOrStop(int client);

    int _listener = -1;
    int _wake[2] = {-1, -1};
    std::uint16_t _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _requestArrived;
    Reply _reply;
    int _requests = 0;
    std::thread _thread;
};
