/*
 * Writes the report as one HTML page straight to the stream, front to back: the head with its
 * inline style, a summary line, then the level, day and board sections. Each section puts a note
 * and a chart above a table made from the same rows, so the two agree in content and order. The
 * data is only read, so its board rows and correlations must be filled in before the call.
 */
#include "tools/levels/report/ReportHtmlWriter.h"

#include "tools/levels/report/ReportCharts.h"
#include "tools/levels/report/ReportFormat.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace {

// Goes into the page as an argument and not as part of the format string, so its braces need no
// doubling.
constexpr const char* Style =
    "body{font-family:sans-serif;margin:24px;color:#222;max-width:1100px}"
    "h1{font-size:1.6em}h2{margin-top:1.6em;border-bottom:1px solid #ccc}"
    "table{border-collapse:collapse;margin:12px 0}th,td{padding:2px 10px;text-align:right}"
    "th{border-bottom:1px solid #888}tr:nth-child(even) td{background:#f4f4f4}"
    "svg.chart{display:block;margin:12px 0;font-size:12px}p.note{color:#555;font-size:0.9em}";

std::string Header(std::initializer_list<const char*> names) {
    std::string row = "<tr>";
    for (const char* name : names) row += fmt::format("<th>{}</th>", name);
    return row + "</tr>";
}

// Takes any mix of types that fmt can format, one cell for each argument. The fold over the comma
// operator runs from left to right, so cells come out in argument order.
template <typename... Cells>
std::string Row(const Cells&... cells) {
    std::string row = "<tr>";
    ((row += fmt::format("<td>{}</td>", cells)), ...);
    return row + "</tr>";
}

// The note explains the columns of the table below it, so a change in how a figure is computed has
// to be carried into its wording.
void Levels(const ReportData& data, std::ostream& out) {
    // The text is a format string even without arguments: a literal brace in it would have to be
    // doubled.
    fmt::print(
        out,
        "<section id=\"levels\"><h2>Levels</h2>"
        "<p class=\"note\">Started: players who began the level. Finished: players who completed it. "
        "Left on it: players whose latest start is this level and who never completed it. Time to "
        "finish: from the start of the try that completed the level to its completion (median and 90th "
        "percentile, nearest rank). Tries, hints and steps back per finish: every start of the level, "
        "every hint bought on it and every step taken back on it (recorded only while the move "
        "registration is on: the game records no undo) over the players who finished it. "
        "Interstitials and videos: shown while a player was on the level or had just finished "
        "it.</p>\n");
    out << ReportCharts::Funnel(data.levels) << '\n';
    out << "<table class=\"levels\">"
        << Header({"level", "started", "finished", "left", "median s", "p90 s", "tries/finish",
                   "hints/finish", "back steps/finish", "interstitials", "videos"})
        << '\n';
    for (const auto& row : data.levels) {
        // Eleven cells in the order of the eleven headings above. Nothing ties the two lists
        // together, so a column has to be added to both at the same place. Seconds and ratios go
        // through ReportFormat because they can be missing; the counts are printed as they are.
        out << Row(row.levelIndex, row.started, row.finished, row.left,
                   ReportFormat::Seconds(row.medianSeconds), ReportFormat::Seconds(row.p90Seconds),
                   ReportFormat::Ratio(row.triesPerFinish), ReportFormat::Ratio(row.hintsPerFinish),
                   ReportFormat::Ratio(row.backStepsPerFinish), row.interstitials, row.videos)
            << '\n';
    }
    out << "</table></section>\n";
}

void Days(const ReportData& data, std::ostream& out) {
    out << "<section id=\"days\"><h2>Days</h2><p class=\"note\">Days in UTC. Active: players with any event "
           "that "
           "day. Daily bonus: bonuses collected; daily puzzle: daily puzzles completed. Credits earned and "
           "spent: "
           "the sums of the credit movements.</p>\n";
    out << ReportCharts::ActivePlayers(data.days) << '\n';
    out << "<table class=\"days\">"
        << Header({"day", "active players", "daily bonus", "daily puzzle", "credits earned", "credits spent"})
        << '\n';
    // A table row shows the full date, while the chart above shortens it to month and day.
    for (const auto& row : data.days)
        out << Row(row.day, row.activePlayers, row.dailyBonuses, row.dailyPuzzles, row.creditsEarned,
                   row.creditsSpent)
            << '\n';
    out << "</table></section>\n";
}

void Boards(const ReportData& data, std::ostream& out) {
    // The number of levels stands beside the two correlations because it tells how much they rest
    // on; it counts only levels with both an exact solution count and a median time, so it can be
    // smaller than the number of rows in the table. A correlation that could not be given appears
    // as a dash.
    fmt::print(
        out,
        "<section id=\"boards\"><h2>Boards</h2><p class=\"note\">Each level's board rebuilt from the level "
        "list, its playable cells and its solutions from the player's start, beside the median time to "
        "finish it.</p>\n<p class=\"correlation\">Spearman's rank correlation with the median time over {} "
        "levels: solutions <strong class=\"solutions\">{}</strong>, cells <strong class=\"cells\">{}</strong>"
        "</p>\n",
        data.correlatedLevels, ReportFormat::Correlation(data.solutionsCorrelation),
        ReportFormat::Correlation(data.cellsCorrelation));
    out << ReportCharts::SolutionsAgainstTime(data.boards) << '\n';
    out << "<table class=\"boards\">" << Header({"level", "size", "cells", "solutions", "median s"}) << '\n';
    for (const auto& row : data.boards) {
        // The solutions are text, so a count past the cap can still be shown here although the
        // chart above leaves that level out. An empty text becomes a dash, like any other missing
        // figure.
        out << Row(row.levelIndex, fmt::format("{}x{}", row.width, row.height), row.cells,
                   row.solutions.empty() ? std::string("-") : row.solutions,
                   ReportFormat::Seconds(row.medianSeconds))
            << '\n';
    }
    out << "</table></section>\n";
}

}  // namespace

// Reports no failure itself: the caller has to check the stream afterwards. The sections close
// their own tags, so they can be reordered here, but they must stay between the opening and the
// closing of the body.
void ReportHtmlWriter::Write(const ReportData& data, std::ostream& out) {
    fmt::print(
        out,
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width\"><title>Level report</title>"
        "<style>{}</style></head><body>\n<h1>Level report</h1>\n"
        "<p class=\"summary\"><span class=\"players\">{}</span> players, <span class=\"events\">{}</span> "
        "events, <span class=\"skipped\">{}</span> lines skipped</p>\n",
        Style, data.players, data.events, data.skippedLines);
    Levels(data, out);
    Days(data, out);
    Boards(data, out);
    out << "</body></html>\n";
}
