/*
 * Checks the two ways a RemoteConfig is built: from one JSON text, and from a service that holds
 * the text of a field under its key, with a default record to fall back on. The first group ties
 * the shipped JSON file to the record and its ToJson. The second registers defaults with
 * SetDefaultValues, puts texts into the fake's fetched map and compares the record built from it.
 * A LogCapture must exist before the call whose messages a test checks.
 */
#include "game/config/RemoteConfig.h"

#include "engine/log/Log.h"
#include "tests/game/config/FakeTelemetryService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;

namespace {

std::string ShippedDefaultText() {
    // A file that cannot be opened gives an empty text here, not an error; the test of the shipped
    // text then fails on the message FromJson logs.
    std::ifstream in(VELMO_SOURCE_DIR "/assets/config/default_remote_config.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when both hold the same members at every depth (values may differ).
bool SameShape(const ConfigJson& a, const ConfigJson& b, std::string& where) {
    // The two sides may store a number as different numeric types, so two numbers match whatever
    // their exact type.
    if (a.type() != b.type() && !(a.is_number() && b.is_number())) return false;
    if (a.is_object()) {
        // Equal sizes plus finding each key of a in b prove the key sets equal, so b needs no loop
        // of its own.
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items()) {
            where = key;
            // The nested call overwrites where, so after a failure it names the deepest key
            // reached: a cost of the wrong type gives "cost", not "hintConfig".
            if (!b.contains(key) || !SameShape(value, b[key], where)) return false;
        }
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameShape(a[i], b[i], where)) return false;
    }
    return true;
}

RemoteConfig ShippedDefaults() {
    return RemoteConfig::FromJson(ShippedDefaultText());
}

}  // namespace

TEST(RemoteConfigDefaults, ShippedTextSetsEveryFieldOfEveryRecord) {
    LogCapture log;
    const auto text = ShippedDefaultText();
    const auto config = RemoteConfig::FromJson(text);
    EXPECT_TRUE(log.Lines().empty()) << log.AllText();
    std::string where;
    // Fails both for a key in the file that the record does not write back and for a written field
    // that the file lacks.
    EXPECT_TRUE(SameShape(ConfigJson::parse(text), config.ToJson(), where)) << "differs at " << where;

    EXPECT_GT(config.hintConfig.cost, 0);
    EXPECT_GE(config.creditsRewardConfig.step, 1);
    EXPECT_GE(config.newScenaryConfig.newScenaryStep, 1);
    EXPECT_FALSE(config.dailyBonusConfig.amounts.empty());
    for (int amount : config.dailyBonusConfig.amounts) EXPECT_GT(amount, 0);
    for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
        const auto& reminders = config.localNotificationConfig.GetLocalNotificationSchedule(language);
        EXPECT_FALSE(reminders.empty()) << language;
        // Starts empty for each language, so two languages may use the same id.
        std::set<int> ids;
        for (const auto& reminder : reminders) {
            EXPECT_NE(reminder.id, 100) << "100 is the daily bonus reminder";
            EXPECT_TRUE(ids.insert(reminder.id).second) << language;
            EXPECT_FALSE(reminder.text.empty());
        }
    }
    EXPECT_TRUE(config.UserExperiment().empty());
}

TEST(RemoteConfigDefaults, WrittenDefaultsReadBackEqual) {
    const auto defaults = ShippedDefaults();
    EXPECT_EQ(RemoteConfig::FromJson(ConfigText(defaults.ToJson())), defaults);
}

TEST(RemoteConfigDefaults, AnUnreadableMemberEmptiesOnlyItsField) {
    LogCapture log;
    const auto config = RemoteConfig::FromJson(
        R"({"hintConfig": "cost 5", "creditsRewardConfig": {"step": 4, "amount": 9}, "mlConfig": {"active": "yes"}})");
    EXPECT_EQ(config.hintConfig.cost, 0);
    EXPECT_FALSE(config.mlConfig.active);
    EXPECT_EQ(config.creditsRewardConfig, (CreditsRewardConfig{.step = 4, .amount = 9}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hintConfig unreadable: expected an object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mlConfig unreadable: active: expected true or false"));
}

TEST(RemoteConfigDefaults, TextThatIsNotAnObjectGivesEmptyRules) {
    // The first two texts do not parse and the last two parse to something other than an object;
    // both kinds end in the same message and an empty record.
    for (const char* text : {"", "{", "[]", "\"config\""}) {
        LogCapture log;
        EXPECT_EQ(RemoteConfig::FromJson(text), RemoteConfig{}) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Default remote config is not a JSON object")) << text;
    }
}

TEST(RemoteConfigFromService, RegisteredDefaultsAloneGiveTheDefaultRecord) {
    const auto defaults = ShippedDefaults();
    FakeTelemetryService service;
    defaults.SetDefaultValues(service);
    // UserExperiment is not among the registered keys, so without a fetched value it reads as an
    // empty text.
    EXPECT_EQ(service.defaults.size(), 9u);
    EXPECT_FALSE(service.defaults.contains(std::string(RemoteConfig::UserExperimentKey)));

    LogCapture log;
    const RemoteConfig config(service, defaults);
    EXPECT_EQ(config, defaults);
    EXPECT_EQ(config.UserExperiment(), "");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "unreadable")) << log.AllText();
}

TEST(RemoteConfigFromService, AFetchedTextReplacesItsFieldWhole) {
    const auto defaults = ShippedDefaults();
    FakeTelemetryService service;
    defaults.SetDefaultValues(service);
    service.fetched = {{"hintConfig", R"({"cost": 7})"},
                       {"creditsRewardConfig", R"({"amount": 3})"},
                       {"UserExperiment", "B"}};

    // Keys missing from fetched are answered from the registered defaults, which is why the other
    // fields still equal those of the default record.
    const RemoteConfig config(service, defaults);
    auto expected = defaults;
    expected.hintConfig.cost = 7;
    // The absent step reads as 0, not as the default's step.
    expected.creditsRewardConfig = {.step = 0, .amount = 3};
    EXPECT_EQ(config.adParametersConfig, expected.adParametersConfig);
    EXPECT_EQ(config.hintConfig, expected.hintConfig);
    EXPECT_EQ(config.creditsRewardConfig, expected.creditsRewardConfig);
    EXPECT_EQ(config.localNotificationConfig, expected.localNotificationConfig);
    EXPECT_EQ(config.UserExperiment(), "B");
}

TEST(RemoteConfigFromService, AnUnreadableFetchedTextFallsBackForItsFieldOnly) {
    const auto defaults = ShippedDefaults();
    // The texts fail at different points: parsing, an empty value, a member's type and the type of
    // the whole text.
    const std::pair<const char*, const char*> badTexts[] = {
        {"not json", "not valid JSON"},
        {"", "no value"},
        {R"({"cost": "x"})", "cost: expected a 32-bit integer"},
        {"[5]", "expected an object"}};
    for (const auto& [text, reason] : badTexts) {
        FakeTelemetryService service;
        defaults.SetDefaultValues(service);
        service.fetched = {{"hintConfig", text},
                           {"ratingConfig", R"({"minLevelIndex": 1, "rate": 2, "maxShowing": 3})"},
                           {"mlConfig", R"({"active": true})"}};
        LogCapture log;
        const RemoteConfig config(service, defaults);
        // The field falls back to the default record here, whereas FromJson, having no fallback,
        // leaves an unreadable field at zero.
        EXPECT_EQ(config.hintConfig, defaults.hintConfig) << text;
        EXPECT_EQ(config.ratingConfig, (RatingConfig{.minLevelIndex = 1, .rate = 2, .maxShowing = 3}))
            << text;
        EXPECT_EQ(config.mlConfig, (MLConfig{.active = true, .maxParams = 0, .maxParamsLength = 0})) << text;
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, fmt::format("Remote config hintConfig unreadable ({})", reason)))
            << log.AllText();
    }
}
