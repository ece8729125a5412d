// How a report writes its figures, the same on the page and in the plain tables.
#pragma once

#include <optional>
#include <string>

struct ReportFormat {
    // "12.3"; "-" when there is no figure.
    static std::string Seconds(const std::optional<double>& seconds);
    // "1.25"; "-" when there is no figure.
    static std::string Ratio(const std::optional<double>& ratio);
    // "0.42"; "-" when there is no figure.
    static std::string Correlation(const std::optional<double>& correlation);
};
