// An HTTP server on 127.0.0.1 (port 0) for the upload sink: it reads each POST, keeps its body,
// and answers as the test scripts it: acknowledge, an error status, garbage, close without an
// answer, or hold the request unanswered until released. One connection at a time.
#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class UploadTestServer {
public:
    enum class Answer { Acknowledge, Status503, Status400, OkWithGarbage, NotHttp, Close, Hold };

    UploadTestServer();
    ~UploadTestServer();
    UploadTestServer(const UploadTestServer&) = delete;
    UploadTestServer& operator=(const UploadTestServer&) = delete;

    std::string Url() const;
    // Answers for the next requests, in order; once used up, every request is acknowledged.
    void Script(std::vector<Answer> answers);
    // Blocks until `count` requests have arrived.
    void WaitForRequests(std::size_t count);
    std::size_t Requests() const;
    // The "seq" of every event of the requests it acknowledged, in the order they arrived.
    std::vector<std::uint64_t> AcknowledgedSeqs() const;
    // Every acknowledged event, in order.
    std::vector<nlohmann::json> AcknowledgedEvents() const;
    // The headers of the last request, as received.
    std::string LastHeaders() const;

private:
    void Serve();
    void Handle(int client);

    int _listener = -1;
    int _wake[2] = {-1, -1};
    std::uint16_t _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Answer> _script;
    std::size_t _requests = 0;
    std::vector<nlohmann::json> _acknowledged;
    std::string _lastHeaders;
    bool _stopping = false;
    std::thread _thread;
};
