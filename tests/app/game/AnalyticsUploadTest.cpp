// What the analytics upload sends to a server on 127.0.0.1, as a player's choices make it: a
// refused (or never given) consent sends no identifier, the usage switch off sends nothing, and
// consent given sends the events with the player as before. The events file stays on the machine
// with everything, whatever the choices.
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "game/flow/ViewConstants.h"
#include "platform/analytics/EventsSummary.h"
#include "tests/app/game/GameSession.h"
#include "tests/platform/analytics/UploadTestServer.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Expects one JSON value on each line. A file that does not exist yet gives an empty vector, while
// a line that is not complete JSON throws.
std::vector<Json> RecordedEvents(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / "events.jsonl");
    std::vector<Json> records;
    for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
    return records;
}

std::size_t Named(const std::vector<Json>& events, const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [&](const Json& e) { return e.at("name") == name; }));
}

class AnalyticsUpload : public ::testing::Test {
protected:
    // Plays into the board: the start screen's banner and the first level's begin are logged.
    static void PlayIntoBoard(GameSession& game) {
        // A failed ASSERT returns from this helper only, so the calling test goes on to its own
        // checks.
        ASSERT_NE(game.ReachStartScreen(), nullptr);
        ASSERT_TRUE(game.TapUntilShown("SplashView/PlayButton", ViewConstants::Gameboard));
    }
    static void Answer(GameSession& game, std::string_view button) {
        // Only for a data directory without a stored answer: the consent screen has to appear
        // before the button can be touched.
        ASSERT_NE(game.WaitForConsent(), nullptr);
        game.Touch(GameSession::Middle(*game.Object(button)));
    }
    // The uploads of the game's first events, once `count` requests have come.
    std::vector<Json> Uploaded(std::size_t count) {
        // `count` is a number of requests, not of events, so callers check the returned list
        // themselves.
        server.WaitForRequests(count);
        return server.AcknowledgedEvents();
    }

    // The order of these members matters: `url` reads the server's address while it is being
    // built, so the server must come first. The fixture is complete before a test body creates its
    // game, which therefore starts with both variables set.
    UploadTestServer server;
    Velmo::Testing::ScopedEnvironment sink{"VELMO_ANALYTICS_SINK", "http"};
    Velmo::Testing::ScopedEnvironment url{"VELMO_ANALYTICS_URL", server.Url().c_str()};
    Velmo::Testing::TempDir data;
};

TEST_F(AnalyticsUpload, AfterARefusalNoUploadCarriesThePlayerOrTheDevice) {
    GameSession game({.dataDir = data.Path()});
    Answer(game, LoadingSceneBuilder::RefusePath);
    PlayIntoBoard(game);
    const auto uploaded = Uploaded(1);
    ASSERT_FALSE(uploaded.empty());
    for (const Json& event : uploaded) {
        EXPECT_EQ(event.at("user_id"), "") << event.dump();
        EXPECT_FALSE(event.at("user_properties").contains("attribution_adid")) << event.dump();
        // The empty default turns a missing property into an ordinary mismatch with "No" instead
        // of an exception.
        EXPECT_EQ(event.at("user_properties").value("gdpr", ""), "No") << event.dump();
    }
    const auto recorded = RecordedEvents(data.Path());
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.front().at("user_id").get<std::string>().size(), 36U) << "the machine's own record";
}

TEST_F(AnalyticsUpload, ConsentGivenUploadsTheEventsWithThePlayer) {
    GameSession game({.dataDir = data.Path()});
    Answer(game, LoadingSceneBuilder::AcceptPath);
    PlayIntoBoard(game);
    std::vector<Json> uploaded;
    server.WaitForRequests(1);
    // The first request need not hold the level's start, so the game keeps running and the list is
    // read again at each step. The loop below then checks the very list in which the event was
    // found.
    ASSERT_TRUE(game.StepUntil([&] {
        uploaded = server.AcknowledgedEvents();
        return Named(uploaded, "game_started") == 1;
    }));
    for (const Json& event : uploaded) {
        EXPECT_EQ(event.at("user_id").get<std::string>().size(), 36U) << event.dump();
        EXPECT_EQ(event.at("user_properties").value("gdpr", ""), "Yes") << event.dump();
    }
}

TEST_F(AnalyticsUpload, WithTheUsageSwitchOffNothingIsUploadedAndTheEventsStayOnTheMachine) {
    {
        GameSession first({.dataDir = data.Path()});
        Answer(first, LoadingSceneBuilder::AcceptPath);
        ASSERT_NE(first.ReachStartScreen(), nullptr);
        ASSERT_TRUE(first.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
        ASSERT_TRUE(first.Tap("SettingsView/Content/UsageRow/Toggle"));
    }
    // Counted after the first game is destroyed, so requests sent during its shutdown belong to
    // the earlier total.
    const std::size_t before = server.Requests();
    const std::size_t recordedBefore = RecordedEvents(data.Path()).size();
    {
        // The consent answer is already stored, so this start goes straight on to the board.
        GameSession second({.dataDir = data.Path()});
        PlayIntoBoard(second);
        // The file keeps the first game's events too, but that game never entered a level, so the
        // single start found here is the second game's.
        ASSERT_TRUE(
            second.StepUntil([&] { return Named(RecordedEvents(data.Path()), "game_started") == 1; }));
    }
    // Compared once the second game is gone, which also covers a request sent while it closes.
    EXPECT_EQ(server.Requests(), before) << "the second start uploads nothing";
    const auto recorded = RecordedEvents(data.Path());
    EXPECT_GT(recorded.size(), recordedBefore);
    std::ostringstream summary;
    EXPECT_TRUE(Velmo::Platform::EventsSummary::Print(data.Path(), summary));
    EXPECT_NE(summary.str().find("game_started"), std::string::npos) << summary.str();
}

}  // namespace
