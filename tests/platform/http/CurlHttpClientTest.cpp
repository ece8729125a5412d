/*
 * Runs CurlHttpClient against a local TestHttpServer and checks what each outcome leaves in the
 * response: a status and body when completed, or a fixed error text when not. A test sets the
 * server's reply, builds a request with Get, changes single fields where its case needs it, and
 * passes the request to Run. Where a request must be refused before it is sent, the server's
 * request count has to stay at zero. The last test checks when libcurl gets loaded.
 */
#include "platform/http/CurlHttpClient.h"

#include "platform/http/CurlLibrary.h"

#include "tests/platform/remoteconfig/TestHttpServer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace std::chrono_literals;
using Velmo::Platform::CurlHttpClient;
using Velmo::Platform::CurlLibrary;
using Velmo::Platform::HttpRequest;
using Velmo::Platform::HttpResponse;
using Behaviour = TestHttpServer::Behaviour;

namespace {

// Read before any test runs: whether the program got libcurl from its own links.
const bool CurlMappedAtStart = dlopen(CurlLibrary::SharedName, RTLD_NOLOAD | RTLD_LAZY) != nullptr;

// GoogleTest builds a new fixture for each test, so a stopped client or a scripted reply does not
// reach the next one.
class CurlHttpClientTest : public ::testing::Test {
protected:
    HttpRequest Get(std::string url) const {
        HttpRequest request;
        request.url = std::move(url);
        request.connectTimeout = 2000ms;
        request.totalTimeout = 4000ms;
        // Small enough that a body one byte too long is easy to make; bodies expected to arrive
        // must fit in it.
        request.maxBodyBytes = 16;
        return request;
    }

    TestHttpServer _server;
    CurlHttpClient _client;
};

}  // namespace

TEST_F(CurlHttpClientTest, AnAnswerComesBackWithItsStatusAndBody) {
    struct Case {
        int status;
        std::string body;
    };
    // An error status still counts as completed, since that only means an answer arrived. The
    // longest body here is 15 bytes, just within the bound set by Get.
    const Case cases[] = {{200, "{\"accepted\": 3}"}, {204, ""}, {404, "not here"}, {503, "busy"}};
    for (const auto& c : cases) {
        _server.SetReply({.status = c.status, .body = c.body, .behaviour = Behaviour::Respond});
        const HttpResponse response = _client.Run(Get(_server.Url()));
        EXPECT_TRUE(response.completed) << c.status << ": " << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body) << c.status;
        EXPECT_EQ(response.error, "") << c.status;
    }
}

TEST_F(CurlHttpClientTest, ABodyOverTheBoundIsRefusedWhetherAnnouncedOrNot) {
    for (const auto behaviour : {Behaviour::Respond, Behaviour::RespondUntilClose}) {
        // 17 bytes is one over the bound, and both ways of sending must give the same refusal.
        _server.SetReply({.status = 200, .body = std::string(17, 'x'), .behaviour = behaviour});
        const HttpResponse response = _client.Run(Get(_server.Url()));
        EXPECT_FALSE(response.completed);
        EXPECT_EQ(response.error, "body larger than 16 bytes");
    }
    _server.SetReply(
        {.status = 200, .body = std::string(16, 'x'), .behaviour = Behaviour::RespondUntilClose});
    EXPECT_TRUE(_client.Run(Get(_server.Url())).completed) << "a body of exactly the bound is taken";
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersEndsAtTheTimeout) {
    _server.SetReply({.status = 200, .body = "", .behaviour = Behaviour::Stall});
    auto request = Get(_server.Url());
    // Far below the 4000 ms of Get, so the stalled server costs the test little time.
    request.totalTimeout = 300ms;
    const HttpResponse response = _client.Run(request);
    EXPECT_FALSE(response.completed);
    EXPECT_EQ(response.error, "Timeout was reached");
}

TEST_F(CurlHttpClientTest, AFailureNamesNeitherTheAddressNorItsQueryNorAHeader) {
    auto request = Get(TestHttpServer::RefusingUrl() + "?key=querysecret");
    request.headers = {"Authorization: Bearer headersecret"};
    const HttpResponse response = _client.Run(request);
    EXPECT_FALSE(response.completed);
    // This is libcurl's general text for the error code; its detailed message would name the host
    // and port.
    EXPECT_EQ(response.error, "Couldn't connect to server");
    for (const char* secret : {"127.0.0.1", "querysecret", "headersecret"})
        EXPECT_EQ(response.error.find(secret), std::string::npos) << secret;
}

TEST_F(CurlHttpClientTest, AHeaderWithAControlCharacterIsNeverSent) {
    // The first header would split into two lines on the wire. 0x7f lies above the printable
    // characters, so a check for values below 0x20 alone would miss it.
    for (const char* header : {"Authorization: Bearer key\r\nX-Injected: 1", "Authorization: Bearer key\n",
                               "X-Key: a\x01b", "X-Key: a\x7f"}) {
        auto request = Get(_server.Url());
        request.headers = {header};
        const HttpResponse response = _client.Run(request);
        EXPECT_FALSE(response.completed);
        EXPECT_EQ(response.error, "a header holds a control character");
    }
    // Checked before the tab request below, which does reach the server.
    EXPECT_EQ(_server.Requests(), 0);
    auto request = Get(_server.Url());
    request.headers = {"X-Key: a\tb"};
    EXPECT_TRUE(_client.Run(request).completed) << "a tab is allowed in a value";
}

TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsAreFetched) {
    // libcurl can support both schemes, so the client has to restrict them itself; a file URL
    // would otherwise read the local disk.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/config"}) {
        const HttpResponse response = _client.Run(Get(url));
        EXPECT_FALSE(response.completed) << url;
        EXPECT_EQ(response.error, "Unsupported protocol") << url;
    }
}

TEST_F(CurlHttpClientTest, AStoppedClientRefusesLaterRequests) {
    _server.SetReply({.status = 200, .body = "ok", .behaviour = Behaviour::Respond});
    // Stopping comes before Run, so this checks a lasting state and not the cancelling of a
    // running request.
    _client.Stop();
    const HttpResponse response = _client.Run(Get(_server.Url()));
    EXPECT_FALSE(response.completed);
    EXPECT_EQ(response.error, "stopped");
    EXPECT_EQ(_server.Requests(), 0);
}

TEST_F(CurlHttpClientTest, WithoutTheLibraryEveryRequestFailsNamingIt) {
    // Declared before the client built on it, so it is destroyed after it.
    const CurlLibrary missing("libcurl-absent.so.4");
    EXPECT_FALSE(missing.Loaded());
    CurlHttpClient client(missing);
    _server.SetReply({.status = 200, .body = "ok", .behaviour = Behaviour::Respond});
    // The second attempt shows that the load failure is reported again, not just the first time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpResponse response = client.Run(Get(_server.Url()));
        EXPECT_FALSE(response.completed);
        EXPECT_NE(response.error.find("cannot load libcurl-absent.so.4"), std::string::npos)
            << response.error;
    }
    client.Stop();
    EXPECT_EQ(_server.Requests(), 0);
}

TEST(CurlLibrary, IsOpenedByTheFirstClientNotAtStart) {
    // The value was taken during static initialisation, so earlier tests that loaded libcurl
    // cannot change it.
    EXPECT_FALSE(CurlMappedAtStart);
    const CurlLibrary& shared = CurlLibrary::Shared();
    EXPECT_TRUE(shared.Loaded()) << shared.Error();
    // RTLD_NOLOAD gives a handle only for a library already mapped, so the check cannot load it
    // itself.
    EXPECT_NE(dlopen(CurlLibrary::SharedName, RTLD_NOLOAD | RTLD_LAZY), nullptr);
    EXPECT_EQ(&CurlLibrary::Shared(), &shared);
}
