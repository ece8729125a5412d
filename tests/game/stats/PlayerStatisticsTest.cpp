/*
 * Checks the player statistics in memory, in the settings store and as printed figures. Days are
 * plain integers and times are milliseconds, so the tests need no clock. Levels and play days are
 * recorded on one object, which is then queried, saved and loaded again, or rendered as text and
 * JSON. Streak figures depend on the day passed to the query as well as on the days recorded.
 */
#include "game/stats/PlayerStatistics.h"

#include "engine/store/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using Velmo::Common::Stats::PlayerStatistics;

TEST(PlayerStatistics, TheStreakCountsConsecutiveDaysAndRemembersTheLongest) {
    struct Case {
        std::int64_t day;
        std::int32_t streak;
        std::int32_t longest;
    };
    // Two levels on one day count once; a day without play starts over.
    const std::vector<Case> cases{{100, 1, 1}, {100, 1, 1}, {101, 2, 2}, {102, 3, 3},
                                  {104, 1, 3}, {105, 2, 3}, {99, 2, 3}};
    // One object runs through all the rows, so each row builds on the ones before it and their
    // order matters. Day 104 follows 102 with a gap and restarts at 1, while the longest stays 3.
    // Day 99 lies before 105 and changes nothing.
    PlayerStatistics stats;
    for (const auto& step : cases) {
        stats.RecordPlayDay(step.day);
        EXPECT_EQ(stats.streak, step.streak) << "day " << step.day;
        EXPECT_EQ(stats.longestStreak, step.longest) << "day " << step.day;
    }
    // The last play day is still 105 here, although day 99 was recorded after it. On 106 the
    // streak can still be continued, on 107 a whole day has been missed.
    EXPECT_EQ(stats.StreakOn(105), 2);
    EXPECT_EQ(stats.StreakOn(106), 2) << "today may still be played";
    EXPECT_EQ(stats.StreakOn(107), 0);
}

TEST(PlayerStatistics, BestAndMedianTimes) {
    EXPECT_EQ(PlayerStatistics::Best({}), 0);
    EXPECT_EQ(PlayerStatistics::Median({}), 0);
    EXPECT_EQ(PlayerStatistics::Best({900, 300, 600}), 300);
    EXPECT_EQ(PlayerStatistics::Median({900, 300, 600}), 600);
    // With an even count the median is the mean of the two middle values: sorted 100, 300, 600,
    // 900 gives (300 + 600) / 2 = 450.
    EXPECT_EQ(PlayerStatistics::Median({900, 300, 600, 100}), 450);
}

TEST(PlayerStatistics, SavedStatisticsReadBackAsTheyWere) {
    Velmo::Engine::MemorySettingsStore store;
    PlayerStatistics stats;
    stats.RecordLevel("3x3", 1200, true);
    stats.RecordLevel("3x3", 800, true);
    // With false as the last argument the level is not counted as completed, so three calls lead
    // to levelsCompleted 2 below.
    stats.RecordLevel("9x11", 65000, false);
    stats.hintsUsed = 4;
    stats.RecordPlayDay(700);
    stats.Save(store);
    // Save must also commit what it wrote; the caller has no second step to do.
    EXPECT_FALSE(store.HasUnsavedChanges());

    const auto loaded = PlayerStatistics::Load(store);
    EXPECT_EQ(loaded.levelsCompleted, 2);
    EXPECT_EQ(loaded.hintsUsed, 4);
    EXPECT_EQ(loaded.levelTimes, stats.levelTimes);
    EXPECT_EQ(loaded.streak, 1);
    EXPECT_EQ(loaded.lastPlayDay, 700);
    for (const auto& [key, value] : store.Saved().Values()) EXPECT_TRUE(key.starts_with("stats/")) << key;
}

TEST(PlayerStatistics, UnreadableEntriesCountAsAbsentAndTheRestIsKept) {
    Velmo::Engine::MemorySettingsStore store;
    store.SetInt("stats/levels", 7);
    store.SetString("stats/hints", "many");
    store.SetString("stats/sizes", "3x3,,4x4");
    // Bad items are dropped one at a time, so 100 and 300 survive around "abc" and the negative
    // time.
    store.SetString("stats/times/3x3", "100,abc,-5,300");
    store.SetString("stats/times/4x4", "");
    store.SetString("stats/lastDay", "yesterday");
    const auto stats = PlayerStatistics::Load(store);
    EXPECT_EQ(stats.levelsCompleted, 7);
    EXPECT_EQ(stats.hintsUsed, 0);
    EXPECT_EQ(stats.levelTimes, (std::map<std::string, std::vector<std::int64_t>>{{"3x3", {100, 300}}}));
    // An unreadable day must load as no day at all, not as day 0, which would be a valid day
    // number.
    EXPECT_FALSE(stats.lastPlayDay);
}

TEST(PlayerStatistics, TextAndJsonSayTheSameFigures) {
    PlayerStatistics stats;
    stats.RecordLevel("4x4", 61500, true);
    stats.RecordLevel("4x4", 2500, true);
    stats.RecordPlayDay(10);
    // Two levels of 61500 and 2500 ms have the median (61500 + 2500) / 2 = 32000 ms, shown as
    // 0:32.0.
    EXPECT_EQ(stats.ToText(10),
              "levels completed: 2\nhints used: 0\ndaily streak: 1 (longest 1)\n"
              "board 4x4: 2 levels, best 0:02.5, median 0:32.0\n");
    const auto json = nlohmann::json::parse(stats.ToJson(12));
    EXPECT_EQ(json["levelsCompleted"], 2);
    // Day 12 is two days after the only play day, 10, so the current streak is 0 while the longest
    // stays 1. The text above was asked for day 10 itself and shows 1.
    EXPECT_EQ(json["streak"], 0);
    EXPECT_EQ(json["longestStreak"], 1);
    EXPECT_EQ(json["boardSizes"]["4x4"]["bestMs"], 2500);
    EXPECT_EQ(json["boardSizes"]["4x4"]["medianMs"], 32000);
}
