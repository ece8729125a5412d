// The figures of a level report, computed once and written as a page or as plain tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ReportLevelRow {
    std::int32_t levelIndex = 0;
    // Distinct players.
    std::int64_t started = 0;
    std::int64_t finished = 0;
    // Players whose latest start is this level and who never finished it.
    std::int64_t left = 0;
    // Seconds from the start of the finishing try to the finish (nearest rank).
    std::optional<double> medianSeconds;
    std::optional<double> p90Seconds;
    // Every start, every hint bought and every step taken back on the level, over its finishes.
    std::optional<double> triesPerFinish;
    std::optional<double> hintsPerFinish;
    std::optional<double> backStepsPerFinish;
    // Shown while a player was on the level or had just finished it.
    std::int64_t interstitials = 0;
    std::int64_t videos = 0;
};

struct ReportDayRow {
    // UTC, "2027-01-05".
    std::string day;
    std::int64_t activePlayers = 0;
    std::int64_t dailyBonuses = 0;
    std::int64_t dailyPuzzles = 0;
    std::int64_t creditsEarned = 0;
    std::int64_t creditsSpent = 0;
};

struct ReportBoardRow {
    std::int32_t levelIndex = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t cells = 0;
    // "12", or "more than 100000" past the counting cap.
    std::string solutions;
    // Set when the count is exact.
    std::optional<double> solutionCount;
    std::optional<double> medianSeconds;
};

struct ReportData {
    std::int64_t players = 0;
    std::int64_t events = 0;
    std::int64_t skippedLines = 0;
    std::vector<ReportLevelRow> levels;
    std::vector<ReportDayRow> days;
    std::vector<ReportBoardRow> boards;
    // Spearman's rank correlation of the median time with the solution count and with the
    // number of playable cells, over the levels that have both.
    std::optional<double> solutionsCorrelation;
    std::optional<double> cellsCorrelation;
    std::size_t correlatedLevels = 0;
};
