/*
 * Drives one libcurl transfer to its end on the calling thread, while another thread may cut it
 * short. Run checks the library, the headers and the stop flag, prepares an easy handle and adds
 * it to the session's multi handle; Perform then pumps the transfer and Result fetches curl's
 * verdict. The multi handle lives as long as the client, while the easy handle, header list and
 * body sink belong to one Run. Nothing clears the stop flag, so a stopped client stays stopped.
 */
#include "platform/http/CurlHttpClient.h"

#include "platform/http/CurlLibrary.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmo::Platform {

namespace {

struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overflow = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 65536, a body of 60000 bytes refuses a further chunk of 6000. Nothing of
    // that chunk is kept, and returning fewer bytes than were given makes curl abort the transfer.
    if (sink.body->size() + bytes > sink.limit) {
        sink.overflow = true;
        return 0;
    }
    sink.body->append(data, bytes);
    return bytes;
}

// Frees the easy handle and its header list however the request ends.
class EasyTransfer {
public:
    explicit EasyTransfer(const CurlLibrary& curl) : _curl(curl), _easy(curl.easyInit()) {}
    ~EasyTransfer() {
        if (_easy) _curl.easyCleanup(_easy);
        _curl.slistFreeAll(_headers);
    }
    EasyTransfer(const EasyTransfer&) = delete;
    EasyTransfer& operator=(const EasyTransfer&) = delete;

    CURL* Handle() const { return _easy; }

    // Curl keeps pointers to the POST body, the header list and the sink, not copies, so they must
    // stay alive until the transfer is over. The size limit set here refuses an answer whose
    // announced length is too large; WriteBody covers lengths not known in advance.
    void Prepare(const HttpRequest& request, BodySink& sink) {
        for (const auto& line : request.headers) _headers = _curl.slistAppend(_headers, line.c_str());
        const auto set = _curl.easySetopt;
        set(_easy, CURLOPT_URL, request.url.c_str());
        set(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        set(_easy, CURLOPT_NOSIGNAL, 1L);
        set(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        set(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        set(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        set(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
        set(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        set(_easy, CURLOPT_HTTPHEADER, _headers);
        // The explicit size lets a body that contains zero bytes go out whole.
        if (request.method == HttpRequest::Method::Post) {
            set(_easy, CURLOPT_POSTFIELDS, request.body.c_str());
            set(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        set(_easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        set(_easy, CURLOPT_WRITEDATA, &sink);
        set(_easy, CURLOPT_USERAGENT, "velmo/" VELMO_VERSION);
    }

private:
    const CurlLibrary& _curl;
    CURL* _easy;
    curl_slist* _headers = nullptr;
};

}  // namespace

struct CurlHttpClient::Session {
    const CurlLibrary& curl;
    CURLM* multi = nullptr;

    // Without the library multiInit may be null, so it is not called and multi stays null, which
    // Stop checks for.
    explicit Session(const CurlLibrary& library)
        : curl(library), multi(library.Loaded() ? library.multiInit() : nullptr) {}
    ~Session() {
        if (multi) curl.multiCleanup(multi);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the added transfer to its end; false with `error` set when it did not get there.
    bool Perform(const std::atomic<bool>& stopped, std::string& error) const {
        int running = 1;
        while (!stopped) {
            CURLMcode code = curl.multiPerform(multi, &running);
            // Waits up to 1000 ms for activity. The multiWakeup in Stop ends the wait early, and
            // the loop condition then sees the flag.
            if (code == CURLM_OK && running > 0) code = curl.multiPoll(multi, nullptr, 0, 1000, nullptr);
            if (code != CURLM_OK) {
                error = curl.multiStrerror(code);
                return false;
            }
            if (running == 0) return true;
        }
        error = "stopped";
        return false;
    }

    // The transfer's own result, or `error` set when curl kept none.
    CURLcode Result(CURL* easy, std::string& error) const {
        int queued = 0;
        while (CURLMsg* message = curl.multiInfoRead(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) return message->data.result;
        }
        // Run looks at the error text before the code, so the CURLE_OK returned here does not pass
        // for success.
        error = "transfer ended without a result";
        return CURLE_OK;
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(CurlLibrary::Shared()) {}

CurlHttpClient::CurlHttpClient(const CurlLibrary& curl) : _session(std::make_unique<Session>(curl)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Stop() {
    // The flag goes up before the wake-up; in the other order the woken loop could find it still
    // clear and begin another wait.
    _stopped = true;
    if (_session->multi) _session->curl.multiWakeup(_session->multi);
}

HttpResponse CurlHttpClient::Run(const HttpRequest& request) {
    HttpResponse response;
    const CurlLibrary& curl = _session->curl;
    // Must come before EasyTransfer, whose constructor calls easyInit, a pointer that may be null
    // when loading failed.
    if (!curl.Loaded()) {
        response.error = curl.Error();
        return response;
    }
    EasyTransfer transfer(curl);
    BodySink sink{&response.body, request.maxBodyBytes};
    // A CR or LF in a value (a key pasted with its line end) would send a header of its own.
    for (const auto& line : request.headers) {
        // The cast keeps bytes from 0x80 up, as in UTF-8, from turning negative where char is
        // signed and passing for control characters. A tab (0x09) is allowed.
        const bool control = std::any_of(line.begin(), line.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && byte != '\t') || byte == 0x7f;
        });
        if (!control) continue;
        response.error = "a header holds a control character";
        return response;
    }
    if (_stopped || !_session->multi || !transfer.Handle()) {
        response.error = _stopped ? "stopped" : "cannot start a transfer";
        return response;
    }
    transfer.Prepare(request, sink);
    if (curl.multiAddHandle(_session->multi, transfer.Handle()) != CURLM_OK) {
        response.error = "cannot start a transfer";
        return response;
    }
    CURLcode result = CURLE_OK;
    // A Stop that arrives after the check above is still caught, as Perform tests the flag before
    // its first step.
    if (_session->Perform(_stopped, response.error))
        result = _session->Result(transfer.Handle(), response.error);
    // The status is read for failed transfers too, so only `completed` tells whether the answer is
    // whole.
    curl.easyGetinfo(transfer.Handle(), CURLINFO_RESPONSE_CODE, &response.status);
    // The easy handle has to leave the multi handle before the destructor of `transfer` frees it.
    // This also ends a transfer that was stopped midway.
    curl.multiRemoveHandle(_session->multi, transfer.Handle());
    if (!response.error.empty()) return response;
    // Overflow is tested before the result because curl reports a refused chunk only as a general
    // write error.
    if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("body larger than {} bytes", request.maxBodyBytes);
    } else if (result != CURLE_OK) {
        // The generic text only: curl's detailed message can carry the address.
        response.error = curl.easyStrerror(result);
    } else {
        // An answer with a status such as 404 is completed as well; judging the status is left to
        // the caller.
        response.completed = true;
    }
    return response;
}

}  // namespace Velmo::Platform
