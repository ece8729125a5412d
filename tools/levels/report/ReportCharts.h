// The report's charts as inline SVG, readable without script: every figure a chart draws is
// also written into it as text, and each level's bar group carries its numbers as attributes.
#pragma once

#include "tools/levels/report/ReportData.h"

#include <string>
#include <vector>

struct ReportCharts {
    // Per level: players who started it, finished it and left on it.
    static std::string Funnel(const std::vector<ReportLevelRow>& levels);
    // Per day: players active.
    static std::string ActivePlayers(const std::vector<ReportDayRow>& days);
    // Per level with an exact count and a median time: solutions (log scale) against the median.
    static std::string SolutionsAgainstTime(const std::vector<ReportBoardRow>& boards);
};
