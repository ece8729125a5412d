#include "tools/levels/CountPeakEstimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SolutionCounter::Progress At(int row, int column, double states) {
    SolutionCounter::Progress progress;
    progress.row = row;
    progress.rows = 10;
    progress.column = column;
    progress.columns = 2;
    progress.states = static_cast<std::size_t>(states);
    progress.bytes = progress.states * 100;
    return progress;
}

}  // namespace

// States that quadruple, then double, then grow by the square root of two... end near 16 times
// where they began: three rows in, the estimate says so.
TEST(CountPeakEstimate, CarriesAFallingGrowthOnToTheLastRow) {
    CountPeakEstimate estimate;
    std::size_t peak = 0;
    for (int row = 0; row < 3; ++row) {
        const double states = 1000 * std::pow(2.0, 4 * (1 - std::pow(0.5, row)));
        for (int column = 0; column < 2; ++column) peak = estimate.Add(At(row, column, states));
    }
    const double final = 1000 * std::pow(2.0, 4 * (1 - std::pow(0.5, 9))) * 100;
    EXPECT_NEAR(static_cast<double>(peak), final, final * 0.05);
}

TEST(CountPeakEstimate, NeverBelowWhatWasHeldAndFlatWhenStatesShrink) {
    CountPeakEstimate estimate;
    EXPECT_EQ(estimate.Add(At(0, 0, 5000)), 500000U);
    EXPECT_EQ(estimate.Add(At(0, 1, 3000)), 500000U);
    EXPECT_EQ(estimate.Add(At(1, 0, 2000)), 500000U);
    EXPECT_EQ(estimate.Add(At(2, 0, 1000)), 500000U);
}
