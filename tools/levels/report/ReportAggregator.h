// Folds analytics records into the level and day figures of a report as they are read, so the
// memory it takes grows with the players, levels and days seen, never with the events. A
// player's records are taken in the order they come (the order the game wrote them).
#pragma once

#include "game/analytics/AnalyticsRecord.h"
#include "tools/levels/report/ReportData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ReportAggregator {
public:
    // False when the record is one of the game's events but its fields are not what the game
    // writes (a damaged line); records of other names are taken as activity only. `source`
    // stands for the player when the record has no player id (one file per player).
    bool Add(const Velmo::Common::Analytics::AnalyticsRecord& record, std::string_view source);

    // The level and day rows; the board rows are left to the caller.
    ReportData Result() const;

private:
    struct PlayerLevel {
        bool started = false;
        bool finished = false;
        // Start of the latest try, in ms since the epoch; -1 before any.
        std::int64_t tryStartMs = -1;
    };
    struct Player {
        std::unordered_map<std::int32_t, PlayerLevel> levels;
        std::int64_t lastStartMs = 0;
        std::int32_t lastStartLevel = -1;
        // The level of the player's latest start or finish: where an ad is counted.
        std::int32_t currentLevel = -1;
        std::vector<std::int32_t> days;
    };
    struct LevelTotals {
        std::int64_t started = 0;
        std::int64_t finished = 0;
        std::int64_t starts = 0;
        std::int64_t hints = 0;
        std::int64_t backSteps = 0;
        // Whether any move registration came for the level: without one its steps back are unknown.
        bool movesRecorded = false;
        std::int64_t interstitials = 0;
        std::int64_t videos = 0;
        std::vector<std::int64_t> finishMs;
    };
    struct DayTotals {
        std::int64_t activePlayers = 0;
        std::int64_t dailyBonuses = 0;
        std::int64_t dailyPuzzles = 0;
        std::int64_t creditsEarned = 0;
        std::int64_t creditsSpent = 0;
    };

    void Started(Player& player, std::int32_t level, std::int64_t timeMs);
    void Ended(Player& player, std::int32_t level, std::int64_t timeMs);

    std::unordered_map<std::string, Player> _players;
    std::map<std::int32_t, LevelTotals> _levels;
    std::map<std::int32_t, DayTotals> _days;
    std::int64_t _events = 0;
};
