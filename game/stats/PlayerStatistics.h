// The player's statistics as the settings store keeps them under "stats/": levels completed, the
// active time of each completed level by board size, hints used, and the daily streak (days, in
// local time, with at least one completed level or daily puzzle). Entries that cannot be read
// count as absent; the other entries are kept.
#pragma once

#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Common::Stats {

struct PlayerStatistics {
    std::int32_t levelsCompleted = 0;
    std::int32_t hintsUsed = 0;
    // Active milliseconds of every completed level, by board size ("9x11").
    std::map<std::string, std::vector<std::int64_t>> levelTimes;
    std::int32_t streak = 0;
    std::int32_t longestStreak = 0;
    // Local day number (days since 0001-01-01) of the last day played; absent before the first.
    std::optional<std::int64_t> lastPlayDay;

    static PlayerStatistics Load(const Engine::ISettingsStore& store);
    // Writes every entry and commits the store.
    void Save(Engine::ISettingsStore& store) const;

    // A completed level: its time joins its board size; `counted` adds it to levelsCompleted.
    void RecordLevel(const std::string& boardSize, std::int64_t activeMs, bool counted);
    // A day with a completed level or daily puzzle, in local days (Ticks / Ticks::PerDay).
    void RecordPlayDay(std::int64_t day);
    // The streak as of `today`: broken (0) once a whole day went by without play.
    std::int32_t StreakOn(std::int64_t today) const;

    static std::int64_t Best(const std::vector<std::int64_t>& times);
    // The middle time, or the mean of the two middle ones for an even count.
    static std::int64_t Median(std::vector<std::int64_t> times);

    std::string ToText(std::int64_t today) const;
    std::string ToJson(std::int64_t today) const;
};

}  // namespace Velmo::Common::Stats
