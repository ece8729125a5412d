/*
 * Checks how JSON text becomes the typed configuration records: which members may be missing,
 * which values are refused and with what message, and that a written record reads back equal.
 * Parsed serves the texts that must be accepted and Rejection those that must not, both through
 * ParseConfigText. The last tests cover the choice of a notification list by language code and the
 * direct reading of such a list.
 */
#include "game/config/RemoteConfig.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using Notifications::LocalNotificationSchedule;
using Velmo::Common::User::HintConfig;

namespace {

// For texts that must parse. A refusal fails the test with the text and the reason, then yields a
// default record, so the caller's comparison still runs instead of reading an empty optional.
template <class Record>
Record Parsed(std::string_view text) {
    std::string error;
    auto record = ParseConfigText<Record>(text, error);
    EXPECT_TRUE(record.has_value()) << text << ": " << error;
    return record.value_or(Record{});
}

// Gives the reason for a refusal, or "accepted", which equals none of the expected reasons and so
// fails the comparison. The signature is the same for every record type, which lets one table hold
// a pointer to each instance.
template <class Record>
std::string Rejection(std::string_view text) {
    std::string error;
    return ParseConfigText<Record>(text, error) ? std::string("accepted") : error;
}

}  // namespace

TEST(ConfigRecords, MembersAreReadByNameAndAbsentOnesStayEmpty) {
    EXPECT_EQ(Parsed<HintConfig>(R"({"cost": 25})").cost, 25);
    // Members the record does not know are skipped along with whatever is nested in them.
    EXPECT_EQ(Parsed<HintConfig>(R"({"cost": 3, "unknown": [1, {"x": null}]})").cost, 3);
    EXPECT_EQ(Parsed<HintConfig>("{}"), HintConfig{});
    EXPECT_EQ(Parsed<CreditsRewardConfig>(R"({"amount": 7})"), (CreditsRewardConfig{.step = 0, .amount = 7}));
    EXPECT_EQ(Parsed<NewScenaryConfig>(R"({"newScenaryStep": -1})").newScenaryStep, -1);
    EXPECT_EQ(Parsed<DailyPuzzleConfig>(R"({"reward": 30, "minLevel": 10})"),
              (DailyPuzzleConfig{.timingInMinutes = 0, .minLevel = 10, .reward = 30}));
    EXPECT_EQ(Parsed<RatingConfig>(R"({"minLevelIndex": 5, "rate": 10, "maxShowing": 2})"),
              (RatingConfig{.minLevelIndex = 5, .rate = 10, .maxShowing = 2}));
    EXPECT_EQ(Parsed<MLConfig>(R"({"active": true, "maxParamsLength": 3})"),
              (MLConfig{.active = true, .maxParams = 0, .maxParamsLength = 3}));
    EXPECT_EQ(Parsed<DailyBonusConfig>(R"({"amounts": [10, 20, 30]})"),
              (DailyBonusConfig{.timingInMinutes = 0, .amounts = {10, 20, 30}}));

    // The same rule holds one level down: a nested record that is missing equals a default one,
    // and one given in part keeps its other members at zero.
    const auto ads = Parsed<AdParametersConfig>(R"({"rewardedConfig": {"bonus": 50}})");
    EXPECT_EQ(ads.interstitialConfig, InterstitialConfig{});
    EXPECT_EQ(ads.rewardedConfig, (RewardedConfig{.coolDownInMinutes = 0, .bonus = 50, .countPerPeriod = 0}));
    // Any integer is a valid operator: the pacing treats every non-zero one as Or.
    EXPECT_EQ(static_cast<int>(Parsed<InterstitialConfig>(R"({"conditionOperator": 7})").conditionOperator),
              7);

    // Entries keep their order and each fills its own gaps. The text is stored as written, and a
    // language without a key keeps an empty list.
    const auto notifications = Parsed<LocalNotificationConfig>(
        R"({"sp": {"schedule": [{"timing": 5.5, "ttl": 101.5, "text": "aGk=", "id": 100}, {"id": 2}]}})");
    EXPECT_EQ(notifications.sp.schedule, (std::vector<LocalNotificationSchedule>{
                                             {.timing = 5.5f, .ttl = 101.5f, .text = "aGk=", .id = 100},
                                             {.timing = 0, .ttl = 0, .text = "", .id = 2}}));
    EXPECT_TRUE(notifications.en.schedule.empty());
}

TEST(ConfigRecords, TextOfTheWrongShapeIsRejectedWithTheReason) {
    // The wrong text together with the parser to try it on and the exact reason expected.
    struct Case {
        std::string (*parse)(std::string_view);
        std::string_view text;
        std::string_view error;
    };
    // A reason starts with the path to the fault, from the outermost member inwards, with array
    // positions counted from 0: in [1, "2"] the fault is at [1]. Nothing is converted, so "25" and
    // 2.5 are no integers, and an explicit null is refused although a missing member is fine.
    // 2147483648 and -2147483649 lie one step outside the 32-bit range; 1e39 is a valid JSON
    // number but too large for a float.
    const Case cases[] = {
        {&Rejection<HintConfig>, "not json", "not valid JSON"},
        {&Rejection<HintConfig>, R"({"cost": 2)", "not valid JSON"},
        {&Rejection<HintConfig>, "", "not valid JSON"},
        {&Rejection<HintConfig>, "[1]", "expected an object"},
        {&Rejection<HintConfig>, "12", "expected an object"},
        {&Rejection<HintConfig>, R"({"cost": "25"})", "cost: expected a 32-bit integer"},
        {&Rejection<HintConfig>, R"({"cost": 2.5})", "cost: expected a 32-bit integer"},
        {&Rejection<HintConfig>, R"({"cost": 2147483648})", "cost: expected a 32-bit integer"},
        {&Rejection<HintConfig>, R"({"cost": -2147483649})", "cost: expected a 32-bit integer"},
        {&Rejection<HintConfig>, R"({"cost": null})", "cost: expected a 32-bit integer"},
        {&Rejection<MLConfig>, R"({"active": 1})", "active: expected true or false"},
        {&Rejection<DailyBonusConfig>, R"({"amounts": 10})", "amounts: expected an array"},
        {&Rejection<DailyBonusConfig>, R"({"amounts": [1, "2"]})", "amounts: [1]: expected a 32-bit integer"},
        {&Rejection<AdParametersConfig>, R"({"interstitialConfig": {"frequency": true}})",
         "interstitialConfig: frequency: expected a 32-bit integer"},
        {&Rejection<AdParametersConfig>, R"({"rewardedConfig": []})", "rewardedConfig: expected an object"},
        {&Rejection<LocalNotificationConfig>, R"({"de": {"schedule": [{"timing": "soon"}]}})",
         "de: schedule: [0]: timing: expected a number"},
        {&Rejection<LocalNotificationConfig>, R"({"en": {"schedule": [{"ttl": 1e39}]}})",
         "en: schedule: [0]: ttl: expected a number"},
        {&Rejection<LocalNotificationConfig>, R"({"it": {"schedule": [{"text": 5}]}})",
         "it: schedule: [0]: text: expected a text"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.parse(c.text), c.error) << c.text;
}

TEST(ConfigRecords, WrittenRecordsReadBackEqual) {
    const AdParametersConfig ads{
        .interstitialConfig = {.minProgression = 3,
                               .capingInSeconds = 60,
                               .frequency = 2,
                               .conditionOperator = InterstitialConfig::BooleanOp::Or,
                               .rewardedFrequency = 3},
        .rewardedConfig = {.coolDownInMinutes = 30, .bonus = 50, .countPerPeriod = 4}};
    EXPECT_EQ(Parsed<AdParametersConfig>(ConfigText(ads.ToJson())), ads);

    LocalNotificationConfig notifications;
    // Both 0.25 and 96.25 are exact in binary, so comparing the floats for equality is sound after
    // the trip through text.
    notifications.pt.schedule = {{.timing = 0.25f, .ttl = 96.25f, .text = "T2zDoQ==", .id = 9}};
    EXPECT_EQ(Parsed<LocalNotificationConfig>(ConfigText(notifications.ToJson())), notifications);
}

TEST(LocalNotificationConfig, EachLanguageCodeHasItsListAndOthersUseEnglish) {
    LocalNotificationConfig config;
    // The Spanish list is the one whose member name, `sp`, differs from its language code, "es".
    const std::pair<Notifications::LocalNotificationScheduleArray*, std::string_view> languages[] = {
        {&config.en, "en"}, {&config.fr, "fr"}, {&config.de, "de"},
        {&config.sp, "es"}, {&config.it, "it"}, {&config.pt, "pt"}};
    // Each list gets its position as identifier, so the result tells which list was chosen: 0 is
    // English, 3 is Spanish. Filling all six also makes the [0] below valid.
    for (int i = 0; i < 6; ++i)
        languages[i].first->schedule = {{.timing = 1, .ttl = 2, .text = "x", .id = i}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(config.GetLocalNotificationSchedule(languages[i].second)[0].id, i);
    // Were the member name taken as a code, this would give 3; instead it falls back to English
    // like the unknown "ja" and the empty code.
    EXPECT_EQ(config.GetLocalNotificationSchedule("sp")[0].id, 0) << "the key is not the language code";
    EXPECT_EQ(config.GetLocalNotificationSchedule("ja")[0].id, 0);
    EXPECT_EQ(config.GetLocalNotificationSchedule("")[0].id, 0);
}

TEST(LocalNotificationSchedule, CreateFromJsonReadsTheScheduleListOrNothing) {
    const auto list = LocalNotificationSchedule::CreateFromJson(R"({"schedule": [{"id": 1}, {"id": 2}]})");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, 2);
    // Has to exist before the call below, whose warning it captures. A list of the wrong shape
    // comes back empty, and the reason is found only in the log.
    Velmo::Engine::LogCapture log;
    EXPECT_TRUE(LocalNotificationSchedule::CreateFromJson(R"({"schedule": [{"id": "one"}]})").empty());
    EXPECT_TRUE(
        log.Contains(Velmo::Engine::LogLevel::Warning, "schedule: [0]: id: expected a 32-bit integer"));
}
