/*
 * Sends one JSON body by HTTP POST with libcurl and waits for the answer. Run collects status,
 * body and error text in its result, while the shared `_aborted` flag is tested before the
 * transfer and again from the progress callback, so setting it from another thread ends a running
 * call.
 */
#include "platform/analytics/AnalyticsPost.h"

#include <curl/curl.h>

#include <mutex>

namespace Velmo::Platform {

namespace {

// An acknowledgement is a few bytes; a server that sends more is not one.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

// Returning fewer bytes than were offered makes curl fail the transfer. With 65000 bytes held, a
// chunk of 1000 would pass the limit of 65536, so 0 is returned.
std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    if (body.size() + bytes > MaxAnswerBytes) return 0;
    body.append(data, bytes);
    return bytes;
}

// A non-zero return tells curl to abort the transfer.
int OnProgress(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(aborted)->load() ? 1 : 0;
}

}  // namespace

AnalyticsPost::AnalyticsPost() {
    // curl's global setup is done once per process, however many objects are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

AnalyticsPostResult AnalyticsPost::Run(const AnalyticsHttpSettings& settings, const std::string& body) {
    AnalyticsPostResult result;
    CURL* easy = _aborted ? nullptr : curl_easy_init();
    if (!easy) {
        result.error = _aborted ? "stopped" : "cannot start a transfer";
        return result;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    std::string authorization;
    if (!settings.key.empty()) {
        authorization = "Authorization: Bearer " + settings.key;
        headers = curl_slist_append(headers, authorization.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which is needed when transfers run outside the
    // main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // curl does not copy the body, so it must stay alive until the transfer ends; the explicit
    // size below saves curl from measuring it as a C string.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result.body);
    // curl calls the progress callback only when this option is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &_aborted);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "velmo/" VELMO_VERSION);
    const CURLcode code = curl_easy_perform(easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(easy);
    // The header list is used during the transfer, so it is freed only afterwards.
    curl_slist_free_all(headers);
    if (code == CURLE_OK) {
        // Completed means that an answer arrived in full, not that the server accepted it: a 500
        // also ends here, so the caller must look at the status.
        result.completed = true;
    } else {
        // The generic text only: curl's detailed message can carry the address.
        result.error = _aborted ? "stopped" : curl_easy_strerror(code);
    }
    return result;
}

}  // namespace Velmo::Platform
