/*
 * Checks that screening a range over several threads gives what one thread gives. The accepted
 * results must come back in ascending seed order, also when a limit cuts them short, and the
 * progress counts must cover each seed once. The single-threaded run serves as the reference.
 */
#include "game/levels/SeedScreening.h"

#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

using Velmo::Common::LevelDesign::GameDesignDefinition;

namespace {

GameDesignDefinition::Item Strict() {
    auto item = DesignItem({6, 6}, {4, 9});
    item.maxEmptyGroupSize = 4;
    item.minInnerCount = 1;
    item.maxSolution = 20;
    return item;
}

std::vector<std::int32_t> Seeds(const std::vector<ScreenResult>& results) {
    std::vector<std::int32_t> seeds;
    for (const auto& r : results) seeds.push_back(r.seed);
    return seeds;
}

}  // namespace

TEST(SeedScreening, RangeResultIsTheSameForOneAndEightThreads) {
    const auto item = Strict();
    ScreenRequest request;
    // The range holds 20000 seeds, 3000 of them negative, to be divided among the threads.
    request.from = -3000;
    request.to = 17000;
    request.threads = 1;
    const auto single = SeedScreening::ScreenRange(item, request);
    request.threads = 8;
    const auto eight = SeedScreening::ScreenRange(item, request);
    // This check is fatal because the slice of the first 7 below would run past the end of a
    // shorter result.
    ASSERT_GT(single.size(), 20U);
    EXPECT_EQ(Seeds(single), Seeds(eight));
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(single[i].board, eight[i].board);
        EXPECT_EQ(single[i].outcome, ScreenOutcome::accepted);
        if (i > 0) {
            EXPECT_LT(single[i - 1].seed, single[i].seed);
        }
    }
    // With a limit, the first accepted seeds in seed order, whatever the thread count.
    request.maxAccepted = 7;
    const auto all = Seeds(single);
    const std::vector<std::int32_t> first(all.begin(), all.begin() + 7);
    for (int threads : {1, 3, 8}) {
        request.threads = threads;
        EXPECT_EQ(Seeds(SeedScreening::ScreenRange(item, request)), first) << threads;
    }
}

TEST(SeedScreening, ProgressCountsEverySeed) {
    ScreenRequest request;
    request.from = 0;
    request.to = 5000;
    request.threads = 4;
    ScreenProgress last;
    // Each report replaces the one before, so after the call last holds the final totals.
    request.progress = [&](const ScreenProgress& p) { last = p; };
    const auto accepted = SeedScreening::ScreenRange(Strict(), request);
    EXPECT_EQ(last.screened, 5000);
    EXPECT_EQ(last.total, 5000);
    std::int64_t sum = 0;
    // Each seed ends in one outcome, so the counters add up to the 5000 seeds of the range.
    for (auto n : last.outcomes) sum += n;
    EXPECT_EQ(sum, 5000);
    EXPECT_EQ(last.outcomes[static_cast<std::size_t>(ScreenOutcome::accepted)],
              static_cast<std::int64_t>(accepted.size()));
}
