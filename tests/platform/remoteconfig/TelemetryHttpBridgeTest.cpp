/*
 * Drives the remote config bridge against a local HTTP server and reads the outcome through
 * RemoteConfig. A typical test sets the server's reply, builds a bridge that already holds the
 * defaults, steps the frame loop until the fetch answers, and then activates. Fetched values stay
 * out of sight until ActivateFetched, which returns false when there is nothing new. The bridge
 * also keeps them in a cache file, so a second bridge with the same settings acts as a restart.
 * The server's request count shows whether an answer came from the network or from kept values.
 */
#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "game/config/RemoteConfig.h"
#include "tests/platform/remoteconfig/InboxWaiter.h"
#include "tests/platform/remoteconfig/TestHttpServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using Telemetry::RemoteConfig::Desktop::FetchedValues;
using Telemetry::RemoteConfig::Desktop::RemoteConfigHttpSettings;
using Telemetry::RemoteConfig::Desktop::TelemetryHttpBridge;
using Velmo::Engine::FrameLoop;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Behaviour = TestHttpServer::Behaviour;

namespace {

// Covers the shapes a value can take: JSON packed in a string, a nested object, and plain text.
// The number under "ignored" is none of these and must be skipped with a warning.
constexpr const char* FetchedBody = R"({"hintConfig": "{\"cost\": 7}",
    "ratingConfig": {"minLevelIndex": 2, "rate": 3, "maxShowing": 1}, "UserExperiment": "B", "ignored": 5})";

// These numbers differ from those in FetchedBody, such as a cost of 20 against 7, so a read shows
// where its value came from. creditsRewardConfig is absent from the body and must keep its default
// after a fetch.
RemoteConfig Defaults() {
    RemoteConfig defaults;
    defaults.hintConfig.cost = 20;
    defaults.ratingConfig = {.minLevelIndex = 15, .rate = 30, .maxShowing = 3};
    defaults.creditsRewardConfig = {.step = 5, .amount = 15};
    return defaults;
}

// Gives each test its own cache folder, frame loop and server, so neither kept values nor request
// counts carry over.
class TelemetryHttpBridgeTest : public ::testing::Test {
protected:
    TelemetryHttpBridgeTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs apart. The folder is cleared first
        // because an earlier process with the same id may have left files in it.
        _folder = std::filesystem::temp_directory_path() /
                  ("velmo-remoteconfig-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(_folder);
    }
    ~TelemetryHttpBridgeTest() override { std::filesystem::remove_all(_folder); }

    // The "cache" folder is not created here, so the bridge has to create it when it saves. The
    // limit of 4096 bytes is small enough for a test body of 5000 spaces to exceed it.
    RemoteConfigHttpSettings Settings(std::string url) const {
        return {.url = std::move(url),
                .cacheFile = _folder / "cache" / "remote_config.json",
                .connectTimeout = 2000ms,
                .totalTimeout = 4000ms,
                .maxBodyBytes = 4096};
    }

    // The cache file is read while the bridge is being built, so a test that needs a certain file,
    // or the log lines about it, must prepare both before this call.
    std::unique_ptr<TelemetryHttpBridge> MakeBridge(RemoteConfigHttpSettings settings) {
        auto bridge = std::make_unique<TelemetryHttpBridge>(std::move(settings));
        Defaults().SetDefaultValues(*bridge);
        return bridge;
    }

    // Fetches and steps frames until the answer arrives; it must come in a later frame, on this thread.
    std::optional<bool> FetchAndWait(TelemetryHttpBridge& bridge, std::int64_t cacheExpirationSeconds) {
        // Stays empty if no answer comes within the waiter's limits. An empty optional equals
        // neither true nor false, so the caller's comparison then fails either way.
        std::optional<bool> result;
        const auto mainThread = std::this_thread::get_id();
        bridge.Fetch(cacheExpirationSeconds, [&result, mainThread](bool succeeded) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = succeeded;
        });
        // No frame has run yet, so an answer here would have come from inside Fetch.
        EXPECT_FALSE(result.has_value()) << "answered synchronously";
        _waiter.StepUntil([&] { return result.has_value(); });
        return result;
    }

    std::filesystem::path _folder;
    FrameLoop _loop;
    // Declared after _loop because it is built from it; being destroyed in reverse order, it also
    // goes before the loop.
    InboxWaiter _waiter{_loop};
    TestHttpServer _server;
};

}  // namespace

TEST_F(TelemetryHttpBridgeTest, ASuccessfulFetchIsReadOnceActivated) {
    _server.SetReply({.status = 200, .body = FetchedBody, .behaviour = Behaviour::Respond});
    auto bridge = MakeBridge(Settings(_server.Url()));
    const auto defaults = Defaults();
    // Before any fetch the bridge holds nothing but the defaults.
    EXPECT_EQ(RemoteConfig(*bridge, defaults), defaults);

    LogCapture log;
    EXPECT_EQ(FetchAndWait(*bridge, 0), true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Remote config fetch succeeded"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "ignored 1 fetched values that are not texts (first: ignored)"));
    EXPECT_EQ(RemoteConfig(*bridge, defaults), defaults) << "fetched values wait for activation";

    EXPECT_TRUE(bridge->ActivateFetched());
    const RemoteConfig second(*bridge, defaults);
    EXPECT_EQ(second.hintConfig.cost, 7);
    EXPECT_EQ(second.ratingConfig, (RatingConfig{.minLevelIndex = 2, .rate = 3, .maxShowing = 1}));
    EXPECT_EQ(second.creditsRewardConfig, defaults.creditsRewardConfig);
    EXPECT_EQ(second.UserExperiment(), "B");
    // The first activation used up the fetched values, so a second one reports that nothing
    // changed.
    EXPECT_FALSE(bridge->ActivateFetched()) << "nothing new to activate";
}

TEST_F(TelemetryHttpBridgeTest, AFailedFetchIsLoggedAndChangesNothing) {
    struct Case {
        TestHttpServer::Reply reply;
        std::string reason;
    };
    // With "{}" in front this makes 5002 bytes of valid JSON, because trailing spaces are allowed.
    // The size limit is therefore the one thing that can reject it.
    const std::string large(5000, ' ');
    // The 404 carries a usable body, so its status alone must fail the fetch. The reasons for the
    // partial body, the missing answer and the timeout are libcurl's own error texts and depend on
    // its wording.
    const Case cases[] = {
        {{404, R"({"hintConfig": "{}"})", Behaviour::Respond}, "HTTP 404"},
        {{200, "<html>down</html>", Behaviour::Respond}, "body is not valid JSON"},
        {{200, R"(["hintConfig"])", Behaviour::Respond}, "body is not a JSON object"},
        {{200, R"({"hintConfig": "{\"co)", Behaviour::Respond}, "body is not valid JSON"},
        {{200, R"({"hintConfig": "{}"})", Behaviour::TruncateBody}, "Transferred a partial file"},
        {{200, "{}" + large, Behaviour::Respond}, "body larger than 4096 bytes"},
        {{200, "{}" + large, Behaviour::RespondUntilClose}, "body larger than 4096 bytes"},
        {{200, "", Behaviour::CloseWithoutAnswer}, "Server returned nothing"},
        {{200, "", Behaviour::Stall}, "Timeout was reached"},
    };
    // Every failed fetch must leave this text in place, as no case ever fetched anything
    // successfully.
    const auto defaultHint = ConfigText(Defaults().hintConfig.ToJson());
    for (const auto& c : cases) {
        _server.SetReply(c.reply);
        auto settings = Settings(_server.Url());
        // This case always runs into the timeout, so a short one saves waiting the full four
        // seconds.
        if (c.reply.behaviour == Behaviour::Stall) settings.totalTimeout = 300ms;
        auto bridge = MakeBridge(settings);
        // A new capture per case, so that a warning from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_EQ(FetchAndWait(*bridge, 0), false) << c.reason;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config fetch failed: " + c.reason))
            << log.AllText();
        EXPECT_FALSE(bridge->ActivateFetched()) << c.reason;
        EXPECT_EQ(bridge->GetString("hintConfig"), defaultHint) << c.reason;
    }
}

TEST_F(TelemetryHttpBridgeTest, RefusedConnectionsAndOtherSchemesFail) {
    // The first address refuses the connection. The others use schemes libcurl itself may support,
    // and must be turned down so that a configured address cannot read a local file.
    const std::pair<std::string, std::string> cases[] = {
        {TestHttpServer::RefusingUrl(), "Couldn't connect to server"},
        {"file:///etc/hostname", "Unsupported protocol"},
        {"ftp://127.0.0.1/config", "Unsupported protocol"},
    };
    for (const auto& [url, reason] : cases) {
        auto bridge = MakeBridge(Settings(url));
        LogCapture log;
        EXPECT_EQ(FetchAndWait(*bridge, 0), false) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config fetch failed: " + reason))
            << log.AllText();
    }
}

TEST_F(TelemetryHttpBridgeTest, AFailureAfterASuccessKeepsTheFetchedValues) {
    _server.SetReply({.status = 200, .body = FetchedBody, .behaviour = Behaviour::Respond});
    auto bridge = MakeBridge(Settings(_server.Url()));
    ASSERT_EQ(FetchAndWait(*bridge, 0), true);
    ASSERT_TRUE(bridge->ActivateFetched());

    _server.SetReply({.status = 500, .body = "", .behaviour = Behaviour::Respond});
    // The 500 gives nothing to activate, and the cost of 7 activated earlier stays in force.
    EXPECT_EQ(FetchAndWait(*bridge, 0), false);
    EXPECT_FALSE(bridge->ActivateFetched());
    EXPECT_EQ(RemoteConfig(*bridge, Defaults()).hintConfig.cost, 7);
}

TEST_F(TelemetryHttpBridgeTest, FreshValuesAreReusedUntilAFetchAsksForNoCache) {
    _server.SetReply(
        {.status = 200, .body = R"({"hintConfig": "{\"cost\": 7}"})", .behaviour = Behaviour::Respond});
    auto bridge = MakeBridge(Settings(_server.Url()));
    // Nothing is kept yet, so even a fetch that accepts kept values has to ask the server.
    ASSERT_EQ(FetchAndWait(*bridge, TelemetryHttpBridge::DefaultCacheExpirationSeconds), true);
    EXPECT_EQ(_server.Requests(), 1);
    ASSERT_TRUE(bridge->ActivateFetched());

    // The server now offers 9. The fetch below succeeds without a request, so the count stays at 1
    // and there is nothing new to activate.
    _server.SetReply(
        {.status = 200, .body = R"({"hintConfig": "{\"cost\": 9}"})", .behaviour = Behaviour::Respond});
    EXPECT_EQ(FetchAndWait(*bridge, TelemetryHttpBridge::DefaultCacheExpirationSeconds), true);
    EXPECT_EQ(_server.Requests(), 1);
    EXPECT_FALSE(bridge->ActivateFetched());

    // An expiration of 0 accepts no kept values, however new, so the request goes out and brings
    // the 9.
    EXPECT_EQ(FetchAndWait(*bridge, 0), true);
    EXPECT_EQ(_server.Requests(), 2);
    ASSERT_TRUE(bridge->ActivateFetched());
    EXPECT_EQ(RemoteConfig(*bridge, Defaults()).hintConfig.cost, 9);
}

TEST_F(TelemetryHttpBridgeTest, FetchedValuesOutliveARestart) {
    _server.SetReply({.status = 200, .body = FetchedBody, .behaviour = Behaviour::Respond});
    // The temporary bridge is destroyed at the end of this statement without having activated
    // anything, so what it fetched survives only in the cache file.
    ASSERT_EQ(FetchAndWait(*MakeBridge(Settings(_server.Url())), 0), true);

    // Any request would now fail. The successful fetch below, with the count still at 1, shows
    // that the restarted bridge accepted the age of the values on disk.
    _server.SetReply({.status = 503, .body = "", .behaviour = Behaviour::Respond});
    auto restarted = MakeBridge(Settings(_server.Url()));
    EXPECT_TRUE(restarted->ActivateFetched());
    EXPECT_EQ(RemoteConfig(*restarted, Defaults()).hintConfig.cost, 7);
    EXPECT_EQ(FetchAndWait(*restarted, TelemetryHttpBridge::DefaultCacheExpirationSeconds), true);
    EXPECT_EQ(_server.Requests(), 1) << "values fetched before the restart are still fresh";
}

TEST_F(TelemetryHttpBridgeTest, ValuesKeptOnDiskExpireOrAreIgnoredWhenUnreadable) {
    const auto settings = Settings(_server.Url());
    // The test writes the file before any bridge exists, so it has to create the folder itself.
    std::filesystem::create_directories(settings.cacheFile.parent_path());
    const auto write = [&](const std::string& text) { std::ofstream(settings.cacheFile) << text; };
    _server.SetReply({.status = 404, .body = "", .behaviour = Behaviour::Respond});

    // Doubled braces are fmt's way of writing single ones. The time stamp is one second older than
    // the allowed age, just enough to make the values stale.
    write(fmt::format(R"({{"fetchedAt": {}, "values": {{"hintConfig": "{{\"cost\": 3}}"}}}})",
                      FetchedValues::Now() - TelemetryHttpBridge::DefaultCacheExpirationSeconds - 1));
    auto stale = MakeBridge(settings);
    // Stale values do not count as an answer: the fetch goes to the server and fails with its 404,
    // yet the old values can still be activated afterwards.
    EXPECT_EQ(FetchAndWait(*stale, TelemetryHttpBridge::DefaultCacheExpirationSeconds), false);
    EXPECT_EQ(_server.Requests(), 1) << "stale values send the fetch to the server";
    EXPECT_TRUE(stale->ActivateFetched()) << "stale values are still the last fetched ones";
    EXPECT_EQ(RemoteConfig(*stale, Defaults()).hintConfig.cost, 3);

    // Cut-off JSON, a list in place of an object, and a time stamp that is text. Each is ignored
    // with a warning and leaves nothing to activate.
    for (const char* text : {"{\"fetchedAt\": 1", "[]", R"({"fetchedAt": "now", "values": {}})"}) {
        write(text);
        LogCapture log;
        auto bridge = MakeBridge(settings);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config cache ignored")) << text;
        EXPECT_FALSE(bridge->ActivateFetched()) << text;
    }
}

TEST_F(TelemetryHttpBridgeTest, FetchesAskedWhileOneRunsShareItsAnswer) {
    _server.SetReply({.status = 200, .body = FetchedBody, .behaviour = Behaviour::Respond});
    auto bridge = MakeBridge(Settings(_server.Url()));
    std::vector<bool> answers;
    bridge->Fetch(0, [&](bool succeeded) { answers.push_back(succeeded); });
    // No frame has run since the first call, so that fetch is still unanswered. This one joins it
    // instead of sending a second request, and both callbacks get the same result.
    bridge->Fetch([&](bool succeeded) { answers.push_back(succeeded); });
    EXPECT_TRUE(_waiter.StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(TelemetryHttpBridgeTest, DestroyingTheBridgeStopsARunningFetchWithoutAnAnswer) {
    _server.SetReply({.status = 200, .body = "", .behaviour = Behaviour::Stall});
    auto settings = Settings(_server.Url());
    // Far longer than a test may take, so the fetch cannot end by its timeout; destroying the
    // bridge has to stop it.
    settings.totalTimeout = 600s;
    auto bridge = MakeBridge(settings);
    bool answered = false;
    bridge->Fetch(0, [&](bool) { answered = true; });
    // Makes sure the request has reached the server, so the bridge is destroyed in the middle of a
    // fetch and not before it began.
    ASSERT_TRUE(_server.WaitForRequests(1));
    bridge.reset();
    // An answer posted during the destruction would run in one of these frames, so the flag is
    // checked after them.
    _loop.StepFrames(3);
    EXPECT_FALSE(answered);
}
