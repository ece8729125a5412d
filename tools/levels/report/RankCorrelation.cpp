/*
 * Measures how closely two lists agree in order, whatever the size of their steps. Spearman
 * replaces both lists by their ranks and correlates those, giving a value from -1 to 1.
 */
#include "tools/levels/report/RankCorrelation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Sorts indexes instead of values, so each rank can be written back to its value's own place.
std::vector<double> RankCorrelation::Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        // i and j are the 0-based ends of a run of equal values. In {10, 20, 20, 30} the run at 1
        // and 2 gets 1.5 + 1 = 2.5, so the ranks are 1, 2.5, 2.5 and 4.
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

std::optional<double> RankCorrelation::Spearman(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    const auto rx = Ranks(x);
    const auto ry = Ranks(y);
    const double n = static_cast<double>(x.size());
    const double meanX = std::accumulate(rx.begin(), rx.end(), 0.0) / n;
    const double meanY = std::accumulate(ry.begin(), ry.end(), 0.0) / n;
    double sxy = 0;
    double sxx = 0;
    double syy = 0;
    for (std::size_t i = 0; i < rx.size(); ++i) {
        sxy += (rx[i] - meanX) * (ry[i] - meanY);
        sxx += (rx[i] - meanX) * (rx[i] - meanX);
        syy += (ry[i] - meanY) * (ry[i] - meanY);
    }
    // A side whose values are all equal has no spread in its ranks, and the division below would
    // be by zero.
    if (sxx == 0 || syy == 0) return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}
