/*
 * Keeps play statistics in memory, moves them to and from the settings store, and reports them as
 * text or JSON. Lists are stored as comma-separated text, and the list of board sizes is the index
 * by which Load finds each size's times. The Record methods change only the object, so nothing
 * lasts until Save runs. Both reports derive best, median and current streak when asked instead of
 * storing them.
 */
#include "game/stats/PlayerStatistics.h"

#include "game/storage/PersistedKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Velmo::Common::Stats {

namespace {

std::string Key(std::string_view name) {
    return std::string(PersistedKeys::StatisticsPrefix) + std::string(name);
}

constexpr std::string_view LevelsKey = "levels";
constexpr std::string_view HintsKey = "hints";
constexpr std::string_view SizesKey = "sizes";
constexpr std::string_view TimesKey = "times/";
constexpr std::string_view StreakKey = "streak";
constexpr std::string_view LongestStreakKey = "streakBest";
constexpr std::string_view LastDayKey = "lastDay";

// The entire text must be one number in range: "12" is taken, while "", "12a" and " 12" give
// nothing.
std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || rest != end) return std::nullopt;
    return value;
}

// Empty pieces are dropped, so "3,,7," gives "3" and "7", and empty text gives no parts.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no comma left, find returns npos, and the minimum turns that into the end of the
        // text.
        const auto comma = std::min(text.find(',', start), text.size());
        if (comma > start) parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

template <typename Range>
std::string Join(const Range& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

// Digits below a tenth are cut, not rounded: 83450 ms gives "1:23.4". Minutes do not roll over
// into hours, so one hour is "60:00.0".
std::string Duration(std::int64_t ms) {
    return fmt::format("{}:{:02}.{}", ms / 60000, ms / 1000 % 60, ms / 100 % 10);
}

}  // namespace

PlayerStatistics PlayerStatistics::Load(const Engine::ISettingsStore& store) {
    PlayerStatistics stats;
    // Absent counters start at 0, and negative stored ones are raised to 0.
    stats.levelsCompleted = std::max(store.GetInt(Key(LevelsKey), 0), 0);
    stats.hintsUsed = std::max(store.GetInt(Key(HintsKey), 0), 0);
    stats.streak = std::max(store.GetInt(Key(StreakKey), 0), 0);
    stats.longestStreak = std::max(store.GetInt(Key(LongestStreakKey), 0), 0);
    stats.lastPlayDay = ParseInt(store.GetString(Key(LastDayKey), ""));
    for (const auto& size : Split(store.GetString(Key(SizesKey), ""))) {
        auto& times = stats.levelTimes[size];
        for (const auto& entry : Split(store.GetString(Key(std::string(TimesKey) + size), ""))) {
            // One unreadable or negative time is skipped without losing the rest of its list.
            if (const auto ms = ParseInt(entry); ms && *ms >= 0) times.push_back(*ms);
        }
        // Indexing the map above created the entry; a size with no usable time is removed again so
        // that reports do not list a board with 0 levels.
        if (times.empty()) stats.levelTimes.erase(size);
    }
    return stats;
}

void PlayerStatistics::Save(Engine::ISettingsStore& store) const {
    store.SetInt(Key(LevelsKey), levelsCompleted);
    store.SetInt(Key(HintsKey), hintsUsed);
    store.SetInt(Key(StreakKey), streak);
    store.SetInt(Key(LongestStreakKey), longestStreak);
    // With no day recorded the stored entry is left as it is. The day is written as decimal text
    // because Load reads it through ParseInt.
    if (lastPlayDay) store.SetString(Key(LastDayKey), std::to_string(*lastPlayDay));
    std::vector<std::string> sizes;
    for (const auto& [size, times] : levelTimes) {
        sizes.push_back(size);
        store.SetString(Key(std::string(TimesKey) + size), Join(times));
    }
    // Load looks up times only for sizes named here, so a size missing from this list would lose
    // its times on the next load.
    store.SetString(Key(SizesKey), Join(sizes));
    store.Save();
}

void PlayerStatistics::RecordLevel(const std::string& boardSize, std::int64_t activeMs, bool counted) {
    // A negative time is stored as 0, since Load would drop it. The time is added even when the
    // level is not counted, so levelsCompleted can be lower than the number of times.
    levelTimes[boardSize].push_back(std::max<std::int64_t>(activeMs, 0));
    if (counted) ++levelsCompleted;
}

void PlayerStatistics::RecordPlayDay(std::int64_t day) {
    // Further play on the same day, or a clock set back, changes nothing.
    if (lastPlayDay && day <= *lastPlayDay) return;
    // With a last day of 100 and a streak of 3, day 101 gives 4 and day 103 starts again at 1, as
    // does the very first day.
    streak = lastPlayDay && day == *lastPlayDay + 1 ? streak + 1 : 1;
    longestStreak = std::max(longestStreak, streak);
    lastPlayDay = day;
}

std::int32_t PlayerStatistics::StreakOn(std::int64_t today) const {
    // Yesterday's streak still stands because play today can extend it: after day 100 it shows on
    // day 101 and reads 0 from day 102. The stored streak is not altered.
    if (!lastPlayDay || today > *lastPlayDay + 1) return 0;
    return streak;
}

std::int64_t PlayerStatistics::Best(const std::vector<std::int64_t>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Takes a copy, so sorting leaves the caller's times in the order they were recorded.
std::int64_t PlayerStatistics::Median(std::vector<std::int64_t> times) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const auto middle = times.size() / 2;
    // Sorted times 100, 200, 300 and 500 give (200 + 300) / 2 = 250; integer division drops a
    // half.
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::string PlayerStatistics::ToText(std::int64_t today) const {
    std::string text = fmt::format("levels completed: {}\nhints used: {}\ndaily streak: {} (longest {})\n",
                                   levelsCompleted, hintsUsed, StreakOn(today), longestStreak);
    // Sizes come in the map's text order, so "10x10" precedes "9x11".
    for (const auto& [size, times] : levelTimes) {
        text += fmt::format("board {}: {} levels, best {}, median {}\n", size, times.size(),
                            Duration(Best(times)), Duration(Median(times)));
    }
    return text;
}

std::string PlayerStatistics::ToJson(std::int64_t today) const {
    // Made an object explicitly, because a default JSON value would print as null when there are
    // no times.
    nlohmann::json sizes = nlohmann::json::object();
    for (const auto& [size, times] : levelTimes) {
        sizes[size] = {{"levels", times.size()}, {"bestMs", Best(times)}, {"medianMs", Median(times)}};
    }
    const nlohmann::json json = {{"levelsCompleted", levelsCompleted},
                                 {"hintsUsed", hintsUsed},
                                 {"streak", StreakOn(today)},
                                 {"longestStreak", longestStreak},
                                 {"boardSizes", sizes}};
    return json.dump(2) + "\n";
}

}  // namespace Velmo::Common::Stats
