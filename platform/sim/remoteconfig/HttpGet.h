// One HTTP(S) GET at a time, blocking on a worker thread, with verified certificates, timeouts and
// a body size cap; another thread can stop it at once.
#pragma once

#include "platform/sim/remoteconfig/RemoteConfigHttpSettings.h"

#include <curl/curl.h>

#include <atomic>
#include <string>

namespace Telemetry::RemoteConfig::Desktop {

struct HttpResponse {
    // False when no whole response arrived; `error` then says why.
    bool completed = false;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpGet {
public:
    HttpGet();
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    HttpResponse Run(const RemoteConfigHttpSettings& settings);
    // Any thread: ends the running transfer and refuses later ones.
    void Stop();

private:
    CURL* Prepare(const RemoteConfigHttpSettings& settings);
    CURLcode Transfer(CURL* easy, std::string& error);

    CURLM* _multi = nullptr;
    std::atomic<bool> _stopped{false};
};

}  // namespace Telemetry::RemoteConfig::Desktop
