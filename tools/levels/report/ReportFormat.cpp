/*
 * Writes a missing figure as a dash, which keeps it apart from a true zero, and rounds times to
 * one decimal, ratios and correlations to two.
 */
#include "tools/levels/report/ReportFormat.h"

#include <fmt/format.h>

std::string ReportFormat::Seconds(const std::optional<double>& seconds) {
    return seconds ? fmt::format("{:.1f}", *seconds) : "-";
}

std::string ReportFormat::Ratio(const std::optional<double>& ratio) {
    return ratio ? fmt::format("{:.2f}", *ratio) : "-";
}

std::string ReportFormat::Correlation(const std::optional<double>& correlation) {
    return correlation ? fmt::format("{:.2f}", *correlation) : "-";
}
