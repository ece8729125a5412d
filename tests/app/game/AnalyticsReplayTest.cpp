// The analytics events of whole games, as the default file sink records them: a live session with
// a hint, and the replay of its input recording, both give exactly the expected event table.
#include "features/analytics/AnalyticsEvents.h"
#include "platform/analytics/ProcNetRoute.h"
#include "tests/features/user/ChildProcess.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Event {
    std::string name;
    Json parameters;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name << " " << event.parameters.dump();
}

void RunAutoplay(const std::vector<std::string>& arguments) {
    UserTest::ChildProcess autoplay(GAMEPLAY_AUTOPLAY, arguments);
    for (std::string line; autoplay.ReadLine(line);) {
    }
    const int status = autoplay.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

std::vector<Json> Records(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / "events.jsonl");
    std::vector<Json> records;
    for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
    return records;
}

std::vector<Event> Table(const std::vector<Json>& records) {
    std::vector<Event> events;
    for (const auto& record : records) events.push_back({record.at("name"), record.at("parameters")});
    return events;
}

// The player's events and the ads' events, each in its order. An ad's outcome comes from the
// network's own thread, so it may land a frame either side of the player's next move: each
// sequence must be exact, their interleaving need not be.
struct Sequences {
    std::vector<Event> player;
    std::vector<Event> ads;
    bool operator==(const Sequences&) const = default;
};

void PrintTo(const Sequences& sequences, std::ostream* out) {
    for (const auto* list : {&sequences.player, &sequences.ads}) {
        *out << "\n";
        for (const Event& event : *list) {
            PrintTo(event, out);
            *out << "; ";
        }
    }
}

bool FromAnAd(const Event& event) {
    return event.name.rfind("advertisement", 0) == 0 ||
           (event.name == "virtual_currency" && event.parameters.value("reason", "") == "RewardedVideo");
}

Sequences Split(const std::vector<Event>& events) {
    Sequences sequences;
    for (const Event& event : events) (FromAnAd(event) ? sequences.ads : sequences.player).push_back(event);
    return sequences;
}

Event Started(int index, const char* id, int difficulty) {
    return {"game_started", Json{{"level_index", index},
                                 {"level_id", id},
                                 {"difficulty_index", difficulty},
                                 {"lattice_type", "normal"}}};
}

Event Ended(int index, const char* id, int difficulty) {
    return {"game_ended", Json{{"level_index", index},
                               {"difficulty_index", difficulty},
                               {"level_id", id},
                               {"score", 0},
                               {"lattice_type", "normal"}}};
}

// Three levels, a hint bought on the second. The end of a level shows the board before the next
// level is built; that entry begins the next level.
// The video autoplay watches before a level pays through the ledger, like the hint it buys.
Event Video(int total) {
    return {"virtual_currency", Json{{"reason", "RewardedVideo"},
                                     {"currency", "Coins"},
                                     {"level_index", 0},
                                     {"difficulty_index", 0},
                                     {"amount", 25},
                                     {"object_id", "Regular"},
                                     {"total_amount", total}}};
}

// The run reads the machine's routing table, as this test does.
std::string ConnexionValue() {
    Velmo::Platform::ProcNetRoute route;
    return std::string(
        AnalyticsEvents::ConnexionName(route.HasRoute() ? Connexion::LocalArea : Connexion::None));
}

// The banner comes up with the start screen. The simulated network's first interstitial load
// fails, which is no display failure: nothing was asked to show.
Event BannerShown() {
    return {"advertisement_display",
            Json{{"connexion", ConnexionValue()}, {"ad_type", "banner"}, {"ad_network", "Sandbox Exchange"}}};
}

Json RewardedParameters(const char* network) {
    return Json{{"connexion", ConnexionValue()},
                {"ad_type", "rewardedvideo"},
                {"video_type", "Regular"},
                {"ad_network", network}};
}

// The offered video, shown then watched to the end, before the ledger pays it.
std::vector<Event> VideoWatched(const char* network, int total) {
    Json ended = RewardedParameters(network);
    ended["reward_count"] = 25;
    return {{"advertisement_display", RewardedParameters(network)},
            {"advertisement_display_ended", ended},
            Video(total)};
}

const std::vector<Event>& ExpectedTable() {
    static const std::vector<Event> table = [] {
        std::vector<Event> events{BannerShown(), Started(0, "2", 0)};
        for (Event& event : VideoWatched("Sandbox Exchange", 125)) events.push_back(std::move(event));
        const std::vector<Event> secondLevel{Ended(0, "2", 0),
                                             Started(1, "100000001", 1),
                                             {"virtual_currency", Json{{"reason", "Hint"},
                                                                       {"currency", "Coins"},
                                                                       {"level_index", 1},
                                                                       {"difficulty_index", 1},
                                                                       {"lattice_type", "normal"},
                                                                       {"amount", -20},
                                                                       {"object_id", "100000001"},
                                                                       {"total_amount", 105}}}};
        events.insert(events.end(), secondLevel.begin(), secondLevel.end());
        for (Event& event : VideoWatched("SimNet", 130)) events.push_back(std::move(event));
        for (Event event : {Ended(1, "100000001", 1), Started(2, "100000005", 1), Ended(2, "100000005", 1)})
            events.push_back(std::move(event));
        return events;
    }();
    return table;
}

TEST(AnalyticsReplay, ARecordedSessionWithAHintAndVideosReplaysToTheExpectedEventTable) {
    Velmo::Testing::TempDir live;
    Velmo::Testing::TempDir replayed;
    const auto recording = (live.Path() / "session.txt").string();
    // Videos load at once: how many frames a durable save takes depends on the disk, and a load
    // that spans them would end at a different point of the session each run.
    Velmo::Testing::ScopedEnvironment instantLoads("VELMO_ADS_LOAD_LATENCY_MS", "0");
    RunAutoplay({(live.Path() / "data").string(), "3", "record", recording, "hint", "1"});
    RunAutoplay({(replayed.Path() / "data").string(), "3", "replay", recording});

    const auto liveRecords = Records(live.Path() / "data");
    EXPECT_EQ(Split(Table(liveRecords)), Split(ExpectedTable()));
    const auto replayRecords = Records(replayed.Path() / "data");
    EXPECT_EQ(Split(Table(replayRecords)), Split(ExpectedTable()));

    ASSERT_EQ(replayRecords.size(), ExpectedTable().size());
    // The balance property is set before the ledger's event; every event carries the player.
    const auto hint = std::find_if(replayRecords.begin(), replayRecords.end(), [](const Json& record) {
        return record.at("parameters").value("reason", "") == "Hint";
    });
    ASSERT_NE(hint, replayRecords.end());
    EXPECT_EQ(hint->at("user_properties").at("stock_coins"), "105");
    EXPECT_EQ(hint->at("user_properties").at("difficulty_max"), "1");
    EXPECT_EQ(replayRecords[0].at("user_properties").at("environment"), "prod");
    EXPECT_EQ(replayRecords[0].at("user_properties").at("game_language"), "en");
    for (const auto& record : replayRecords) EXPECT_EQ(record.at("user_id").get<std::string>().size(), 36U);
}

}  // namespace

namespace {

// A per-level funnel: every level of a long run begins once, before it ends.
TEST(AnalyticsReplay, EveryLevelOfAThirtyLevelRunStartsOnceBeforeItEnds) {
    Velmo::Testing::TempDir dir;
    RunAutoplay({(dir.Path() / "data").string(), "30"});
    std::vector<int> started;
    std::vector<int> endedOrder;
    for (const Json& record : Records(dir.Path() / "data")) {
        const std::string name = record.at("name");
        if (name != "game_started" && name != "game_ended") continue;
        const int index = record.at("parameters").at("level_index");
        if (name == "game_started") {
            started.push_back(index);
        } else {
            EXPECT_NE(std::find(started.begin(), started.end(), index), started.end())
                << "level " << index << " ended before it started";
            endedOrder.push_back(index);
        }
    }
    std::vector<int> levels(30);
    std::iota(levels.begin(), levels.end(), 0);
    EXPECT_EQ(started, levels);
    EXPECT_EQ(endedOrder, levels);
}

// Every load fails, so no interstitial or video is ever ready to show: a display failure of
// theirs could only be a load reported as one. The banner's failures answer the banner controller's
// requests for a banner on screen.
TEST(AnalyticsReplay, AtErrorRateOneNoAdDisplayFailsWithoutAShowRequest) {
    Velmo::Testing::TempDir dir;
    Velmo::Testing::ScopedEnvironment failing("VELMO_ADS_ERROR_RATE", "1");
    RunAutoplay({(dir.Path() / "data").string(), "6"});
    const auto records = Records(dir.Path() / "data");
    ASSERT_EQ(std::count_if(records.begin(), records.end(),
                            [](const Json& record) { return record.at("name") == "game_ended"; }),
              6);
    for (const Json& record : records) {
        if (record.at("name") != "advertisement_display_failed") continue;
        EXPECT_EQ(record.at("parameters").at("ad_type"), "banner") << record.dump();
    }
}

}  // namespace
