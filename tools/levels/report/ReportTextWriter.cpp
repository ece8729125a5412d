/*
 * Prints a report's figures as aligned plain text in one pass over the data. Each table's header
 * and rows use separate format strings with matching column widths, so a width changed in one must
 * change in the other. Times, ratios and correlations go through ReportFormat first; counts are
 * printed as they are.
 */
#include "tools/levels/report/ReportTextWriter.h"

#include "tools/levels/report/ReportFormat.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <ostream>

void ReportTextWriter::Write(const ReportData& data, std::ostream& out) {
    fmt::print(out, "{} players, {} events\n\nlevels\n", data.players, data.events);
    fmt::print(out, "{:>6} {:>8} {:>8} {:>6} {:>9} {:>9} {:>13} {:>13} {:>12} {:>14} {:>7}\n", "level",
               "started", "finished", "left", "median_s", "p90_s", "tries/finish", "hints/finish",
               "back/finish", "interstitials", "videos");
    for (const auto& row : data.levels) {
        // Widths are minimums: a longer value is not cut but pushes the rest of its row to the
        // right.
        fmt::print(out, "{:>6} {:>8} {:>8} {:>6} {:>9} {:>9} {:>13} {:>13} {:>12} {:>14} {:>7}\n",
                   row.levelIndex, row.started, row.finished, row.left,
                   ReportFormat::Seconds(row.medianSeconds), ReportFormat::Seconds(row.p90Seconds),
                   ReportFormat::Ratio(row.triesPerFinish), ReportFormat::Ratio(row.hintsPerFinish),
                   ReportFormat::Ratio(row.backStepsPerFinish), row.interstitials, row.videos);
    }
    fmt::print(out, "\ndays\n{:<10} {:>7} {:>12} {:>13} {:>15} {:>14}\n", "day", "active", "daily_bonus",
               "daily_puzzle", "credits_earned", "credits_spent");
    for (const auto& row : data.days) {
        fmt::print(out, "{:<10} {:>7} {:>12} {:>13} {:>15} {:>14}\n", row.day, row.activePlayers,
                   row.dailyBonuses, row.dailyPuzzles, row.creditsEarned, row.creditsSpent);
    }
    fmt::print(out, "\nboards\n{:>6} {:>7} {:>6} {:>18} {:>9}\n", "level", "size", "cells", "solutions",
               "median_s");
    for (const auto& row : data.boards) {
        // The size is joined into one string first so that the width of 7 covers it whole: 5 by 6
        // becomes "5x6" padded with four spaces. An empty solutions text prints as a dash, so the
        // column is never blank.
        fmt::print(out, "{:>6} {:>7} {:>6} {:>18} {:>9}\n", row.levelIndex,
                   fmt::format("{}x{}", row.width, row.height), row.cells,
                   row.solutions.empty() ? "-" : row.solutions, ReportFormat::Seconds(row.medianSeconds));
    }
    fmt::print(out, "\nrank correlation with the median time over {} levels: solutions {}, cells {}\n",
               data.correlatedLevels, ReportFormat::Correlation(data.solutionsCorrelation),
               ReportFormat::Correlation(data.cellsCorrelation));
    // With no skipped lines the correlations end the output.
    if (data.skippedLines > 0) fmt::print(out, "{} lines skipped\n", data.skippedLines);
}
