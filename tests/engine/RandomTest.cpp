/*
 * Pins the generator's raw outputs and ranges to fixed numbers and checks the edges of Range,
 * whose upper bound is exclusive. Equal seeds must replay equal sequences, both for a Random
 * object and for the static SharedRandom.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Velmo::Engine::Random;
using Velmo::Engine::SharedRandom;

// Shipped levels depend on these exact draws; a failure here means every board changed.
// Seed 42 on stream 54 is the published PCG32 demonstration sequence (0xa15c02b7, 0x7b47f409, ...).
TEST(Random, FixedSeedsGiveFixedFirstOutputs) {
    struct Case {
        std::int32_t seed;
        std::array<std::uint32_t, 3> outputs;
    };
    // The seed is signed, so -7 also pins how a negative one is turned into generator state.
    const Case cases[] = {
        {42, {2707161783u, 2068313097u, 3122475824u}},
        {0, {1203932051u, 3113183783u, 2101201694u}},
        {1, {2607537577u, 204602440u, 3466066159u}},
        {-7, {2645380917u, 4047879310u, 4220715125u}},
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        for (auto expected : c.outputs) EXPECT_EQ(random.NextUInt(), expected) << "seed " << c.seed;
    }
}

TEST(Random, FixedSeedsGiveFixedRanges) {
    Random random(12345);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 10));
    // The step from a raw output to a value in the range is pinned separately, since changing it
    // would alter these draws even with the raw sequence intact.
    EXPECT_EQ(draws, (std::vector<int>{9, 8, 5, 9, 2, 7, 0, 1}));
}

TEST(Random, RangeStaysInsideHalfOpenBounds) {
    Random random(99);
    for (int i = 0; i < 10000; ++i) {
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
    }
}

TEST(Random, EmptyRangeReturnsMinimumWithoutDrawing) {
    Random a(5);
    Random b(5);
    EXPECT_EQ(a.Range(7, 7), 7);
    EXPECT_EQ(a.Range(9, 2), 9);
    // a has made two empty-range calls and b none, so equal outputs show that neither call
    // consumed a draw.
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        // The width is 2^32 - 1, so maximum minus minimum computed in int would overflow.
        const auto v = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, SeedingTheSharedGeneratorRestartsIt) {
    SharedRandom::InitState(42);
    const int first = SharedRandom::Range(0, 1000);
    // Moves the shared state on, so that the second InitState has something to undo.
    SharedRandom::Range(0, 1000);
    SharedRandom::InitState(42);
    EXPECT_EQ(SharedRandom::Range(0, 1000), first);
}
