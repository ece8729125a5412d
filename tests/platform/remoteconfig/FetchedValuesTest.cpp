/*
 * Turns a fetched remote config body into a map from key to text, and loads such values back from
 * a cache file. A body that is not a JSON object is refused as a whole, with the reason in the
 * error argument. A single unsuitable value is only left out, and the rest of the body is kept.
 */
#include "platform/sim/remoteconfig/FetchedValues.h"

#include "engine/log/Log.h"
#include "platform/sim/remoteconfig/FetchedValuesCache.h"
#include "tests/support/TempDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using Telemetry::RemoteConfig::TelemetryDefaults;
using Telemetry::RemoteConfig::Desktop::FetchedValues;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;

// Texts are kept as they are, so hintConfig keeps its space, while objects and arrays are written
// out again in compact form. The three dropped values share one warning, which names flag: first
// alphabetically, though not in the body.
TEST(FetchedValues, ABodyGivesItsTextsAndTheTextOfItsObjects) {
    LogCapture log;
    std::string error;
    const auto values = FetchedValues::ParseBody(
        R"({"hintConfig": "{\"cost\": 7}", "ratingConfig": {"rate": 3}, "list": [1, 2], "UserExperiment": "B",
            "number": 5, "flag": true, "nothing": null})",
        error);
    ASSERT_TRUE(values.has_value()) << error;
    EXPECT_EQ(*values, (TelemetryDefaults{{"hintConfig", R"({"cost": 7})"},
                                          {"ratingConfig", R"({"rate":3})"},
                                          {"list", "[1,2]"},
                                          {"UserExperiment", "B"}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ignored 3 fetched values that are not texts (first: flag)"));
}

// Recursing through 200000 levels could exhaust the stack, so such a value is dropped while its
// neighbour "ok" survives. Thirty-two levels are still accepted.
TEST(FetchedValues, AValueNestedTooDeeplyIsLeftOut) {
    const std::size_t depth = 200000;
    const std::string body =
        R"({"ok": "1", "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
    std::string error;
    const auto values = FetchedValues::ParseBody(body, error);
    ASSERT_TRUE(values.has_value()) << error;
    EXPECT_EQ(*values, (TelemetryDefaults{{"ok", "1"}}));

    const std::string shallow = R"({"a": )" + std::string(32, '[') + std::string(32, ']') + "}";
    EXPECT_EQ(FetchedValues::ParseBody(shallow, error)->count("a"), 1u);
}

// Broken or cut-off JSON and valid JSON of the wrong top-level type give different reasons.
TEST(FetchedValues, ABodyThatIsNotAnObjectIsRefused) {
    const std::pair<const char*, const char*> cases[] = {{"", "body is not valid JSON"},
                                                         {"{\"a\": \"b\"", "body is not valid JSON"},
                                                         {"<html></html>", "body is not valid JSON"},
                                                         {"[]", "body is not a JSON object"},
                                                         {"\"text\"", "body is not a JSON object"}};
    for (const auto& [body, reason] : cases) {
        std::string error;
        EXPECT_FALSE(FetchedValues::ParseBody(body, error).has_value()) << body;
        EXPECT_EQ(error, reason) << body;
    }
}

TEST(FetchedValuesCache, ACacheThatIsNoRegularFileIsIgnoredUnreadNamingIt) {
    Velmo::Testing::TempDir dir;
    const auto fifo = dir.Path() / "remote_config.json";
    // Opening a FIFO for reading normally blocks until a writer appears, so the file type has to
    // be checked first, or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    EXPECT_EQ(Telemetry::RemoteConfig::Desktop::FetchedValuesCache(fifo, 1024).Load(), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config cache ignored: " + fifo.string() +
                                                    " is not a regular file (it is a FIFO)"));
}
