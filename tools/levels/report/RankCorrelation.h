// Spearman's rank correlation: Pearson's correlation of the ranks, ties given their mean rank.
#pragma once

#include <optional>
#include <vector>

struct RankCorrelation {
    // nullopt for fewer than three pairs, lists of different lengths, or a side whose values
    // are all equal.
    static std::optional<double> Spearman(const std::vector<double>& x, const std::vector<double>& y);
    // 1-based ranks, ties sharing their mean.
    static std::vector<double> Ranks(const std::vector<double>& values);
};
