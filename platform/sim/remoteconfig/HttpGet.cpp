/*
 * Performs one HTTP GET at a time with libcurl, in a form that another thread can interrupt. Run
 * sets up a transfer with Prepare, drives it with Transfer, and turns the outcome into a response.
 * Stop raises a flag and wakes the waiting loop; none of these methods clears the flag, so a later
 * Run reports "stopped" at once.
 */
#include "platform/sim/remoteconfig/HttpGet.h"

#include <fmt/format.h>

#include <mutex>

namespace Telemetry::RemoteConfig::Desktop {

namespace {

// Points into locals of Run, so it must not outlive the transfer.
struct BodySink {
    std::string* body;
    std::size_t limit;
    bool* overflow;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 100 and 90 bytes held, 10 more fit and 11 do not. Returning less than was
    // offered makes curl abort, and the flag tells Run why.
    if (sink.body->size() + bytes > sink.limit) {
        *sink.overflow = true;
        return 0;
    }
    sink.body->append(data, bytes);
    return bytes;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpGet::HttpGet() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

HttpGet::~HttpGet() {
    if (_multi) curl_multi_cleanup(_multi);
}

void HttpGet::Stop() {
    // The flag goes up before the wakeup, so the woken loop already sees it.
    _stopped = true;
    if (_multi) curl_multi_wakeup(_multi);
}

HttpResponse HttpGet::Run(const RemoteConfigHttpSettings& settings) {
    HttpResponse response;
    bool overflow = false;
    BodySink sink{&response.body, settings.maxBodyBytes, &overflow};
    CURL* easy = _multi && !_stopped ? Prepare(settings) : nullptr;
    if (!easy) {
        response.error = _stopped ? "stopped" : "cannot start a transfer";
        return response;
    }
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    const CURLcode result = Transfer(easy, response.error);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // The handle must leave the multi handle before it is cleaned up, and the status has to be
    // read before that.
    curl_multi_remove_handle(_multi, easy);
    curl_easy_cleanup(easy);
    // Transfer returns CURLE_OK along with its own errors, so the text is checked before the
    // result.
    if (!response.error.empty()) return response;
    if (overflow || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("body larger than {} bytes", settings.maxBodyBytes);
    } else if (result != CURLE_OK) {
        // The generic text only: curl's detailed message can carry the address.
        response.error = curl_easy_strerror(result);
    } else {
        // This means the transfer ended, not that the server agreed: a 404 also completes, so
        // callers must look at the status.
        response.completed = true;
    }
    return response;
}

CURL* HttpGet::Prepare(const RemoteConfigHttpSettings& settings) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
    // Can refuse an announced size early; WriteBody also covers bodies that come without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "velmo/" VELMO_VERSION);
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return nullptr;
    }
    return easy;
}

CURLcode HttpGet::Transfer(CURL* easy, std::string& error) {
    int running = 1;
    while (!_stopped) {
        CURLMcode code = curl_multi_perform(_multi, &running);
        // Waits up to a second for network activity; the wakeup from Stop ends the wait early.
        if (code == CURLM_OK && running > 0) code = curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        if (code != CURLM_OK) {
            error = curl_multi_strerror(code);
            return CURLE_OK;
        }
        if (running == 0) break;
    }
    // Checked again after the loop, so a stop wins even over a transfer that has just finished.
    if (_stopped) {
        error = "stopped";
        return CURLE_OK;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) return message->data.result;
    }
    error = "transfer ended without a result";
    return CURLE_OK;
}

}  // namespace Telemetry::RemoteConfig::Desktop
