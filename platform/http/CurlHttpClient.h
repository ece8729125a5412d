// Runs one blocking HTTP(S) request at a time through libcurl, with verified certificates, no
// redirects, time-outs and a bound on the answer; another thread can stop it at once. Without
// libcurl every request fails, saying so.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <atomic>
#include <memory>

namespace Velmo::Platform {

class CurlLibrary;

class CurlHttpClient {
public:
    // Through the process's shared copy of libcurl.
    CurlHttpClient();
    explicit CurlHttpClient(const CurlLibrary& curl);
    ~CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse Run(const HttpRequest& request);
    // Any thread: ends the running transfer and refuses later ones.
    void Stop();

private:
    // The curl handles, kept out of this header so that callers do not see curl.
    struct Session;

    std::unique_ptr<Session> _session;
    std::atomic<bool> _stopped{false};
};

}  // namespace Velmo::Platform
