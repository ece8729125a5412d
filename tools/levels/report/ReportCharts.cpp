/*
 * Builds three SVG charts as strings, each in two passes over its rows: the first finds the
 * largest value, the second scales every row against it and appends its shapes and text to one
 * body. The image size is settled last, because the funnel's height and the day chart's width grow
 * with the rows, and only then is the body wrapped in its svg element. Nothing is kept between
 * calls, so a chart depends on its argument alone and rows appear in the order given.
 */
#include "tools/levels/report/ReportCharts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* StartedColour = "#9ecae1";
constexpr const char* FinishedColour = "#3182bd";
constexpr const char* LeftColour = "#de2d26";

// The viewBox equals the pixel size, so one unit in the body is one pixel as long as no style
// resizes the image.
std::string Svg(int width, int height, const char* name, const std::string& body) {
    return fmt::format(
        "<svg class=\"chart {0}\" xmlns=\"http://www.w3.org/2000/svg\" width=\"{1}\" height=\"{2}\" "
        "viewBox=\"0 0 {1} {2}\" role=\"img\">{3}</svg>",
        name, width, height, body);
}

// The text starts 16 to the right of the swatch's left edge, a gap of 4 after its width of 12; y +
// 11 is a text baseline, which puts the words level with the swatch.
std::string Legend(int x, int y, const char* colour, const char* text) {
    return fmt::format(
        "<rect x=\"{}\" y=\"{}\" width=\"12\" height=\"12\" fill=\"{}\"/>"
        "<text x=\"{}\" y=\"{}\">{}</text>",
        x, y, colour, x + 16, y + 11, text);
}

// Maps 0..most onto 0..length, so the largest value fills the whole length: 150 of 200 over 560
// gives 420. A `most` of zero or less gives 0 instead of a division by zero.
double Scale(std::int64_t value, std::int64_t most, double length) {
    return most > 0 ? length * static_cast<double>(value) / static_cast<double>(most) : 0.0;
}

}  // namespace

std::string ReportCharts::Funnel(const std::vector<ReportLevelRow>& levels) {
    constexpr int Row = 18;
    constexpr int Top = 28;
    constexpr int Left = 56;
    constexpr double Length = 560;
    // Starts at 1 so that empty or all-zero rows still have a positive scale. The three figures
    // share this one maximum, which keeps their bars comparable within a level and between levels.
    std::int64_t most = 1;
    for (const auto& row : levels) most = std::max({most, row.started, row.finished, row.left});
    std::string body = Legend(Left, 4, StartedColour, "started") +
                       Legend(Left + 90, 4, FinishedColour, "finished") +
                       Legend(Left + 190, 4, LeftColour, "left on it") +
                       fmt::format("<text x=\"{}\" y=\"15\" text-anchor=\"end\">level</text>", Left - 8);
    int y = Top;
    for (const auto& row : levels) {
        // The three bars are 5 high and sit at y, y + 5 and y + 10, so they touch each other and
        // leave 3 of the 18 in a row as the gap to the next level. The numbered fields let one
        // argument serve both an attribute and the visible text; a new argument in the middle
        // shifts every later number.
        body += fmt::format(
            "<g class=\"level\" data-level=\"{0}\" data-started=\"{1}\" data-finished=\"{2}\" "
            "data-left=\"{3}\">"
            "<text x=\"{4}\" y=\"{5}\" text-anchor=\"end\">{0}</text>"
            "<rect x=\"{6}\" y=\"{7}\" width=\"{8:.1f}\" height=\"5\" fill=\"{9}\"/>"
            "<rect x=\"{6}\" y=\"{10}\" width=\"{11:.1f}\" height=\"5\" fill=\"{12}\"/>"
            "<rect x=\"{6}\" y=\"{13}\" width=\"{14:.1f}\" height=\"5\" fill=\"{15}\"/>"
            "<text x=\"{16}\" y=\"{5}\">{1} / {2} / {3}</text></g>",
            row.levelIndex, row.started, row.finished, row.left, Left - 8, y + 12, Left, y,
            Scale(row.started, most, Length), StartedColour, y + 5, Scale(row.finished, most, Length),
            FinishedColour, y + 10, Scale(row.left, most, Length), LeftColour,
            Left + static_cast<int>(Length) + 10);
        y += Row;
    }
    // The figures start 10 past the longest possible bar, which leaves 120 for "started / finished
    // / left". With no rows the height is 34, still enough for the legend.
    return Svg(Left + static_cast<int>(Length) + 130, y + 6, "funnel", body);
}

std::string ReportCharts::ActivePlayers(const std::vector<ReportDayRow>& days) {
    constexpr int Column = 56;
    constexpr int Top = 40;
    constexpr double Height = 160;
    std::int64_t most = 1;
    for (const auto& day : days) most = std::max(most, day.activePlayers);
    std::string body = "<text x=\"4\" y=\"14\">players active</text>";
    int x = 8;
    // SVG's y grows downwards, so bars hang from this line at 200 and their top is base minus
    // height. The tallest bar reaches y = 40, and its figure, 4 higher, stays below the title.
    const double base = Top + Height;
    for (const auto& day : days) {
        const double height = Scale(day.activePlayers, most, Height);
        // A bar takes 44 of its 56 wide column, and both texts are centred on it at x + 22.
        // substr(5) cuts "2027-01-05" to "01-05"; it throws when the day has fewer than five
        // characters.
        body += fmt::format(
            "<g class=\"day\" data-day=\"{0}\" data-active=\"{1}\">"
            "<rect x=\"{2}\" y=\"{3:.1f}\" width=\"{4}\" height=\"{5:.1f}\" fill=\"{6}\"/>"
            "<text x=\"{7}\" y=\"{8:.1f}\" text-anchor=\"middle\">{1}</text>"
            "<text x=\"{7}\" y=\"{9:.1f}\" text-anchor=\"middle\">{10}</text></g>",
            day.day, day.activePlayers, x, base - height, Column - 12, height, FinishedColour,
            x + (Column - 12) / 2, base - height - 4, base + 16, day.day.substr(5));
        x += Column;
    }
    // At least 240 wide, so the title has room when there are few days: three days need only 184,
    // five need 296.
    return Svg(std::max(x + 8, 240), static_cast<int>(base) + 24, "days", body);
}

std::string ReportCharts::SolutionsAgainstTime(const std::vector<ReportBoardRow>& boards) {
    constexpr int Left = 64;
    constexpr int Top = 16;
    constexpr double Width = 520;
    constexpr double Height = 260;
    // Both maxima start at 1, which keeps the divisions below defined and gives the axes a range
    // even when no row can be drawn.
    double mostLog = 1;
    double mostSeconds = 1;
    for (const auto& row : boards) {
        if (!row.solutionCount || !row.medianSeconds) continue;
        // Rounded up so that the axis ends on a whole power of ten: 350 solutions have a logarithm
        // of about 2.54, so the axis runs to 1000. Counts below 1 are raised to 1, as the
        // logarithm of 0 is minus infinity.
        mostLog = std::max(mostLog, std::ceil(std::log10(std::max(*row.solutionCount, 1.0))));
        mostSeconds = std::max(mostSeconds, *row.medianSeconds);
    }
    const double bottom = Top + Height;
    std::string body = fmt::format(
        "<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"#444\"/>"
        "<line x1=\"{0}\" y1=\"{2}\" x2=\"{3}\" y2=\"{2}\" stroke=\"#444\"/>"
        "<text x=\"{4}\" y=\"{5}\" text-anchor=\"middle\">solutions from the start (log scale)</text>"
        "<text x=\"14\" y=\"{6}\" transform=\"rotate(-90 14 {6})\" text-anchor=\"middle\">median "
        "seconds</text>",
        Left, Top, bottom, Left + Width, Left + Width / 2, bottom + 36, Top + Height / 2);
    for (int power = 0; power <= static_cast<int>(mostLog); ++power) {
        const double x = Left + Width * power / mostLog;
        body += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>", x,
                            bottom + 16, static_cast<long long>(std::llround(std::pow(10.0, power))));
    }
    // Five labels at quarters of the longest median, counted up from the bottom; the 4 added to y
    // moves the baseline down so that the text is centred on its value.
    for (int step = 0; step <= 4; ++step) {
        const double seconds = mostSeconds * step / 4;
        body += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{:.1f}</text>", Left - 6,
                            bottom - Height * step / 4 + 4, seconds);
    }
    int points = 0;
    for (const auto& row : boards) {
        // Must be the same test as in the first pass: a row drawn here but not measured there
        // could land outside the axes.
        if (!row.solutionCount || !row.medianSeconds) continue;
        // With an axis up to 1000, 100 solutions land two thirds along, at 64 + 520 * 2 / 3 =
        // 410.7.
        const double x = Left + Width * std::log10(std::max(*row.solutionCount, 1.0)) / mostLog;
        const double y = bottom - Height * *row.medianSeconds / mostSeconds;
        body += fmt::format(
            "<circle class=\"board\" data-level=\"{0}\" cx=\"{1:.1f}\" cy=\"{2:.1f}\" r=\"4\" fill=\"{3}\" "
            "fill-opacity=\"0.7\"><title>level {0}: {4} solutions, {5}x{6}, median {7:.1f} "
            "s</title></circle>",
            row.levelIndex, x, y, FinishedColour, row.solutions, row.width, row.height, *row.medianSeconds);
        ++points;
    }
    // The axes are drawn in any case, so an empty chart says why it has no points.
    if (points == 0)
        body += fmt::format(
            "<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">no level has both a count and a median "
            "time</text>",
            Left + Width / 2, Top + Height / 2);
    return Svg(Left + static_cast<int>(Width) + 24, static_cast<int>(bottom) + 48, "boards", body);
}
