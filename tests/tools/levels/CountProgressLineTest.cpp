/*
 * Checks when the progress line of a count is written, using a clock moved by hand and a string
 * stream in place of standard error.
 */
#include "tools/levels/CountProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace std::chrono_literals;

namespace {

// The reader points back at this object, so the clock must outlive the line that uses it.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    CountProgressLine::Clock Reader() {
        return [this] { return now; };
    }
};

SolutionCounter::Progress At(int row, int column) {
    SolutionCounter::Progress progress;
    progress.row = row;
    progress.rows = 14;
    progress.column = column;
    progress.columns = 14;
    progress.states = 1234;
    // 5242880 bytes over 1234 states is 4248.7, shown cut to 4248.
    progress.bytes = std::size_t{5} << 20U;
    return progress;
}

}  // namespace

TEST(CountProgressLine, QuietForTheFirstSecondThenRewrittenAtMostTenTimesASecond) {
    FakeClock clock;
    std::ostringstream err;
    CountProgressLine line(err, true, clock.Reader());
    clock.now += 900ms;
    line.Show(1, At(2, 3));
    EXPECT_EQ(err.str(), "");
    // Now 1100 ms in, past the quiet second. Rows count from 0, so row 3 is shown as 4.
    clock.now += 200ms;
    line.Show(1, At(3, 0));
    EXPECT_EQ(
        err.str(),
        "\rboard 1: row 4/14, column 1/14, 1234 states, 4248 bytes per state, 5 MB, peak about 5 MB\x1b[K");
    clock.now += 50ms;
    line.Show(1, At(3, 1));
    EXPECT_EQ(
        err.str(),
        "\rboard 1: row 4/14, column 1/14, 1234 states, 4248 bytes per state, 5 MB, peak about 5 MB\x1b[K")
        << "shown twice within 100 ms";
    line.Finish();
    EXPECT_TRUE(err.str().ends_with("\r\x1b[K"));
}

TEST(CountProgressLine, SaysNothingWhenStandardErrorIsNotATerminal) {
    FakeClock clock;
    std::ostringstream err;
    CountProgressLine line(err, false, clock.Reader());
    // Well past the quiet second, so only the `false` above explains the silence.
    clock.now += 5s;
    line.Show(1, At(5, 5));
    line.Finish();
    EXPECT_EQ(err.str(), "");
}
