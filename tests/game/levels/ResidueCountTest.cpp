/*
 * Checks the counting of paths over all cells of a board, as exact numbers and as remainders for
 * chosen moduli. Small random boards are compared with plain backtracking; larger ones with known
 * counts, or with the exact count reduced by Mod. An exact count rests on a chain that is also
 * tested link by link: SolutionBound gives the bits needed, CountModuli picks primes whose product
 * exceeds them, SolutionCounter counts modulo each, and ResidueJoin rebuilds the number.
 */
#include "engine/random/Random.h"
#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/CountModuli.h"
#include "game/levels/ResidueJoin.h"
#include "game/levels/SolutionBound.h"
#include "game/levels/SolutionCounter.h"
#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A board without holes: 1 marks a cell that the path must visit, 0 a hole.
Board Full(std::int32_t width, std::int32_t height) {
    Board board(width, height);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = 1;
    }
    return board;
}

// Range leaves out its upper end, so the sides are 1 to 5 and at most 25 cells keep backtracking
// quick. holeShare is 0 to 3 tenths: with 2, the draws 0 and 1 out of 0 to 9 make a hole. A board
// may come out with no path or with no cells at all, which the counters must handle too.
Board RandomBoard(Velmo::Engine::Random& random) {
    const auto width = random.Range(1, 6);
    const auto height = random.Range(1, 6);
    Board board(width, height);
    const auto holeShare = random.Range(0, 4);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = random.Range(0, 10) < holeShare ? 0 : 1;
    }
    return board;
}

// A decimal number modulo m.
std::uint64_t Mod(const std::string& decimal, std::uint64_t m) {
    // The rest is below m and so below 2^64, but ten times it may not be, hence the 128-bit type.
    // "123" modulo 7 goes 1, 12 % 7 = 5, 53 % 7 = 4.
    UInt128 rest = 0;
    for (const char digit : decimal) rest = (rest * 10 + static_cast<unsigned>(digit - '0')) % m;
    return static_cast<std::uint64_t>(rest);
}

// hardware_concurrency may return 0 when the number is unknown, so at least one thread is asked
// for.
SolutionCounter::Options AllCores() {
    SolutionCounter::Options options;
    options.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    return options;
}

// The largest modulus accepted: used as a valid one below, while one more must throw.
constexpr std::uint64_t Largest = SolutionCounter::MaxModulus;

}  // namespace

TEST(ResidueCount, ResiduesAgreeWithBacktrackingOnRandomBoards) {
    // A fixed seed, so a failing round comes back on the next run.
    Velmo::Engine::Random random(35);
    const std::vector<std::uint64_t> moduli = {2,           3,      1000000007, 4611686018427387847ULL,
                                               Largest - 1, Largest};
    for (int round = 0; round < 300; ++round) {
        const auto board = RandomBoard(random);
        const IntPair cell{random.Range(0, board.Width()), random.Range(0, board.Height())};
        // Each board is counted twice: over all starts, and from one drawn cell.
        for (const auto start : {std::optional<IntPair>{}, std::optional(cell)}) {
            // A hole cannot be a start, so the second count is skipped when the drawn cell is one.
            if (start && board.at(*start) == 0) continue;
            const auto paths = BacktrackingSolutionCounter::Count(board, start).paths;
            // One pass of four moduli and one of two.
            const auto residues = SolutionCounter::CountResidues(board, start, moduli, {});
            ASSERT_EQ(residues.size(), moduli.size());
            for (std::size_t i = 0; i < moduli.size(); ++i)
                ASSERT_EQ(residues[i], static_cast<std::uint64_t>(paths % moduli[i]))
                    << BoardText::Format(board);
            // Bits promises that the count is below 2^bits; with 3 bits it is at most 7. The test
            // for 128 comes first because shifting a 128-bit number by 128 or more is undefined.
            const auto bits = SolutionBound::Bits(board, start);
            ASSERT_TRUE(bits >= 128 || paths < (UInt128{1} << static_cast<unsigned>(bits)))
                << BoardText::Format(board) << bits;
            ASSERT_EQ(SolutionCounter::CountExact(board, start, {}), ToString(paths))
                << BoardText::Format(board);
        }
    }
}

// The residue groups of an exact count, counted apart and joined, give the 128-bit count (pinned
// to the published values by FullSquaresMatchTheKnownHamiltonianPathCounts).
TEST(ResidueCount, JoinedResidueGroupsEqualTheDirectCount) {
    const std::pair<int, const char*> squares[] = {
        {10, "730044829512632"}, {11, "786671485270308848"}, {12, "3452664855804347354220"}};
    const auto options = AllCores();
    for (const auto& [n, direct] : squares) {
        const auto board = Full(n, n);
        const auto moduli = CountModuli::Covering(SolutionBound::Bits(board, std::nullopt));
        // The count for 12 x 12 needs 72 bits, more than one modulus below 2^62 can hold, so at
        // least two are required. For 10 x 10 one may be enough, and then the second group is
        // empty and adds nothing.
        ASSERT_GE(moduli.size(), n == 10 ? 1U : 2U) << n;
        std::vector<std::uint64_t> joinedModuli;
        std::vector<std::uint64_t> residues;
        for (int k = 1; k <= 2; ++k) {
            const auto group = CountModuli::Group(moduli, k, 2);
            const auto part = SolutionCounter::CountResidues(board, std::nullopt, group, options);
            // Moduli and residues are appended in the same order, since the join pairs them by
            // position.
            joinedModuli.insert(joinedModuli.end(), group.begin(), group.end());
            residues.insert(residues.end(), part.begin(), part.end());
        }
        EXPECT_EQ(ResidueJoin::Decimal(joinedModuli, residues), direct) << n;
    }
}

// Past 128 bits there is no direct count: each residue of the exact count must still be the
// count modulo that number.
TEST(ResidueCount, ExactCountsPast128BitsKeepEveryResidue) {
    const auto board = Full(6, 130);
    const auto exact = SolutionCounter::CountExact(board, std::nullopt, {});
    // 2^128 has 39 digits, so a number with 40 or more is surely above it.
    EXPECT_GT(exact.size(), 39U) << "not above 2^128";
    const std::vector<std::uint64_t> moduli = {1000000007, 998244353, Largest};
    const auto residues = SolutionCounter::CountResidues(board, std::nullopt, moduli, {});
    for (std::size_t i = 0; i < moduli.size(); ++i)
        EXPECT_EQ(Mod(exact, moduli[i]), residues[i]) << moduli[i];
}

TEST(ResidueCount, BoundsAreNeverBelowAndNotFarAboveTheCount) {
    struct Case {
        Board board;
        std::optional<IntPair> start;
        // The bits needed to write the count, not a limit: 3452664855804347354220 lies between
        // 2^71 and 2^72, so 72. A count of 0 needs none, and the single path of a one-cell board
        // needs 1.
        int countBits;
    };
    const Case cases[] = {
        {Full(12, 12), std::nullopt, 72},   // 3452664855804347354220
        {Full(12, 12), IntPair{0, 0}, 67},  // 103271401574007978038
        {BoardFromText("1 0 2\n"), std::nullopt, 0},
        {BoardFromText("0 0\n0 0\n"), std::nullopt, 0},
        {BoardFromText("99\n"), IntPair{0, 0}, 1},
    };
    for (const auto& c : cases) {
        const int bits = SolutionBound::Bits(c.board, c.start);
        EXPECT_GE(bits, c.countBits) << BoardText::Format(c.board);
        // Allows 16 bits of slack. A looser bound would still give right counts, but would ask for
        // more moduli than needed.
        EXPECT_LE(bits, c.countBits + 16) << BoardText::Format(c.board);
    }
    // Too wide for the edge-set count: the plain bound still holds the count.
    EXPECT_GE(SolutionBound::Bits(Full(20, 20), std::nullopt), 400);
}

TEST(ResidueCount, ModuliArePrimesThatCoverTheBits) {
    for (const int bits : {0, 1, 61, 62, 200}) {
        const auto primes = CountModuli::Covering(bits);
        // One prime per started 61 bits and never none: 0 and 61 bits give 1, 62 give 2, 200 give
        // 4. Each prime is below 2^62 but above 2^61, so it adds at least 61 bits to the product.
        EXPECT_EQ(primes.size(), std::max<std::size_t>(1, static_cast<std::size_t>((bits + 60) / 61)))
            << bits;
        EXPECT_GT(ResidueJoin::ProductBits(primes), bits);
        for (const auto p : primes) {
            EXPECT_TRUE(CountModuli::IsPrime(p)) << p;
            EXPECT_LT(p, std::uint64_t{1} << 62U);
        }
    }
    EXPECT_EQ(CountModuli::Covering(200)[0], 4611686018427387847ULL);  // 2^62 - 57
    // Every modulus lands in exactly one group.
    const auto all = CountModuli::Covering(400);
    std::vector<std::uint64_t> grouped;
    for (int k = 1; k <= 3; ++k) {
        const auto group = CountModuli::Group(all, k, 3);
        grouped.insert(grouped.end(), group.begin(), group.end());
    }
    // Grouping may change the order. Comparing the sorted lists finds a modulus that was lost as
    // well as one handed out twice.
    std::sort(grouped.begin(), grouped.end());
    auto sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(grouped, sorted);
    // 10 bits need a single prime, which goes to group 1.
    EXPECT_TRUE(CountModuli::Group(CountModuli::Covering(10), 2, 2).empty());
    // 561 = 3 * 11 * 17 is a Carmichael number and passes Fermat's test for every base coprime to
    // it; 3215031751 passes the strong test for the bases 2, 3, 5 and 7. The last two sit near
    // 2^64, where a product of two values overflows 64 bits.
    const std::pair<std::uint64_t, bool> numbers[] = {{0, false},
                                                      {1, false},
                                                      {2, true},
                                                      {561, false},
                                                      {1000000007, true},
                                                      {(std::uint64_t{1} << 61U) - 1, true},
                                                      {3215031751ULL, false},
                                                      {18446744073709551557ULL, true},
                                                      {18446744073709551615ULL, false}};
    for (const auto& [n, prime] : numbers) EXPECT_EQ(CountModuli::IsPrime(n), prime) << n;
}

TEST(ResidueCount, JoinFindsTheNumberBelowTheProduct) {
    // 23 leaves 2, 3 and 2 when divided by 3, 5 and 7, and is the only such number below 105.
    EXPECT_EQ(ResidueJoin::Decimal({3, 5, 7}, {2, 3, 2}), "23");
    EXPECT_EQ(ResidueJoin::Decimal({}, {}), "0");
    EXPECT_EQ(ResidueJoin::Decimal({7}, {0}), "0");
    // The largest 128-bit value, 2^128 - 1. Its three primes multiply to more than 128 bits, so
    // the join has to work past the width of UInt128.
    const UInt128 max = ~UInt128{0};
    const auto primes = CountModuli::Covering(128);
    std::vector<std::uint64_t> residues;
    for (const auto p : primes) residues.push_back(static_cast<std::uint64_t>(max % p));
    EXPECT_EQ(ResidueJoin::Decimal(primes, residues), ToString(max));
    // Coprime is about shared factors, not primes: 4 and 9 share none, 6 and 9 share 3.
    EXPECT_TRUE(ResidueJoin::Coprime(4, 9));
    EXPECT_FALSE(ResidueJoin::Coprime(6, 9));
}

TEST(ResidueCount, RejectsModuliOutOfRangeAndStopsAtTheMemoryBound) {
    EXPECT_THROW(SolutionCounter::CountResidues(Full(3, 3), std::nullopt, {1}, {}), std::invalid_argument);
    EXPECT_THROW(SolutionCounter::CountResidues(Full(3, 3), std::nullopt, {Largest + 1}, {}),
                 std::invalid_argument);
    SolutionCounter::Options options;
    // 1 MiB is too little for a 14 x 14 board, and the count must end with the exception, not with
    // a wrong number.
    options.memoryLimit = std::size_t{1} << 20U;
    EXPECT_THROW(SolutionCounter::CountExact(Full(14, 14), std::nullopt, options),
                 SolutionCounter::MemoryExceeded);
}

// With room to spare a step runs in one round; under a tight bound it runs in rounds that free
// what they have stepped, or falls back to them when the quick way does not fit after all.
TEST(ResidueCount, TightMemoryBoundsGiveTheSameCount) {
    // How the work falls to the threads varies from run to run, and with it how much a step's
    // buffers hold at once: the tightest bound is left to one thread, whose steps always fit it.
    const std::pair<int, std::size_t> cases[] = {{1, 12}, {1, 24}, {3, 24}, {3, 48}};
    for (const auto& [threads, megabytes] : cases) {
        SolutionCounter::Options options;
        options.threads = threads;
        // Shifting by 20 turns megabytes into bytes: 12 becomes 12582912.
        options.memoryLimit = megabytes << 20U;
        EXPECT_EQ(SolutionCounter::CountExact(Full(11, 11), std::nullopt, options), "786671485270308848")
            << threads << " threads, " << megabytes << " MB";
    }
}
