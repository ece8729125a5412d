/*
 * Checks that a board can be counted, chooses the arithmetic for the counts and runs the frontier
 * pass with it. A plain count saturates at a cap, while a residue count carries up to four moduli
 * through each pass. The exact count bounds the result first, takes enough moduli to cover that
 * bound, and joins their residues. Boards with at most one playable cell are answered without a
 * pass.
 */
#include "game/levels/SolutionCounter.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/CountModuli.h"
#include "game/levels/FrontierCount.h"
#include "game/levels/FrontierCounts.h"
#include "game/levels/MemoryBudget.h"
#include "game/levels/ResidueJoin.h"
#include "game/levels/SolutionBound.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

// Serves both as the cap when there is no usable cut-off and as the value reported on overflow.
constexpr UInt128 MaxCount = ~UInt128{0};
// Residues a pass carries at once: more would widen each state past what a pass saves.
constexpr std::size_t ModuliPerPass = 4;

void CheckCountable(const Board& board, std::optional<IntPair> start) {
    // Contains is tested first so that at is not asked about a cell outside the board.
    if (start && (!board.Contains(*start) || board.at(*start) == BoardGeneration::EmptyValue)) {
        throw std::invalid_argument(
            fmt::format("start {} is not a playable cell of the board", start->ToString()));
    }
    if (std::min(board.Width(), board.Height()) > SolutionCounter::MaxFrontierWidth) {
        throw std::invalid_argument(fmt::format("a {}x{} board is too wide to count (narrower side above {})",
                                                board.Width(), board.Height(),
                                                SolutionCounter::MaxFrontierWidth));
    }
}

std::size_t PlayableCells(const Board& board) {
    return board.Cells().size() - static_cast<std::size_t>(BoardGeneration::EmptyCount(board));
}

// Runs one pass with the given count arithmetic; the public counting methods reach the frontier
// only through here. memberCounts may be null when the caller has no use for what the pass
// recorded.
template <typename Counts>
typename Counts::Value RunCount(const Board& board, std::optional<IntPair> start, const Counts& counts,
                                const SolutionCounter::Options& options, std::vector<Counts>* memberCounts) {
    typename FrontierCount<Counts>::Progress progress;
    if (options.progress) {
        // options is captured by reference, which holds because the callback is handed to a count
        // that ends before this function returns.
        progress = [&options](int row, int rows, int column, int columns, std::size_t states,
                              std::size_t bytes) {
            options.progress({row, rows, column, columns, states, bytes});
        };
    }
    // Construction is inside the try as well as Run, so a reservation refused at either point
    // reaches the caller as MemoryExceeded rather than as the internal exception.
    try {
        FrontierCount<Counts> count(board, start, counts, options.memoryLimit, options.threads,
                                    std::move(progress));
        auto completed = count.Run();
        // counts is passed as const, so flags raised during the pass have to be read from the
        // members' own counts, after Run and before count is destroyed.
        if (memberCounts != nullptr) *memberCounts = count.MemberCounts();
        return completed;
    } catch (const MemoryBudget::Exhausted&) {
        throw SolutionCounter::MemoryExceeded(options.memoryLimit);
    }
}

// One pass for up to four moduli.
template <std::size_t Moduli>
void CountPass(const Board& board, std::optional<IntPair> start, const std::uint64_t* moduli,
               const SolutionCounter::Options& options, std::uint64_t* residues) {
    // The number of moduli is a template argument, so each state's residues have a size fixed at
    // compile time. Both pointers must have room for that many values.
    ResidueCounts<Moduli> counts;
    std::copy(moduli, moduli + Moduli, counts.moduli.begin());
    const auto values = RunCount<ResidueCounts<Moduli>>(board, start, counts, options, nullptr);
    std::copy(values.begin(), values.end(), residues);
}

}  // namespace

// The shift rounds down to whole units of 2^20 bytes, so a limit under one of them is reported as
// 0 MB.
SolutionCounter::MemoryExceeded::MemoryExceeded(std::size_t memoryLimit)
    : std::runtime_error(fmt::format("too large to count in {} MB", memoryLimit >> 20U)) {}

SolutionCount SolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                     std::optional<UInt128> cutoff, std::size_t memoryLimit) {
    Options options;
    options.cutoff = cutoff;
    options.memoryLimit = memoryLimit;
    return Count(board, start, options);
}

SolutionCount SolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                     const Options& options) {
    CheckCountable(board, start);
    const auto& cutoff = options.cutoff;
    const auto playable = PlayableCells(board);
    // Counting to one past the cut-off is enough to tell "exactly at it" from "above it": a
    // cut-off of 10 gives a cap of 11. A cut-off of MaxCount is kept apart because adding 1 would
    // wrap to 0.
    const UInt128 cap = cutoff && *cutoff != MaxCount ? *cutoff + 1 : MaxCount;
    SolutionCount result;
    // A single cell is one path and an empty board has none, so the number of cells is the answer.
    // With a cut-off of 0, one cell gives cap 1 and is reported as exceeded.
    if (playable <= 1) {
        result.paths = std::min<UInt128>(playable, cap);
        result.exceeded = cutoff && result.paths > *cutoff;
        return result;
    }
    SaturatingCounts counts;
    counts.cap = cap;
    std::vector<SaturatingCounts> memberCounts;
    result.paths = RunCount(board, start, counts, options, &memberCounts);
    const bool overflowed = std::any_of(memberCounts.begin(), memberCounts.end(),
                                        [](const SaturatingCounts& member) { return member.overflowed; });
    result.exceeded = cap != MaxCount && result.paths == cap;
    // MaxCount can also be a true count, so the value alone does not prove overflow; a member must
    // have flagged it too. A result stopped by the cut-off is reported as exceeded instead.
    result.overflow = !result.exceeded && overflowed && result.paths == MaxCount;
    return result;
}

std::vector<std::uint64_t> SolutionCounter::CountResidues(const Board& board, std::optional<IntPair> start,
                                                          const std::vector<std::uint64_t>& moduli,
                                                          const Options& options) {
    CheckCountable(board, start);
    for (const auto modulus : moduli) {
        if (modulus < 2 || modulus > MaxModulus)
            throw std::invalid_argument(fmt::format("modulus {} is not between 2 and 2^63", modulus));
    }
    std::vector<std::uint64_t> residues(moduli.size());
    const auto playable = PlayableCells(board);
    if (playable <= 1) {
        for (std::size_t i = 0; i < moduli.size(); ++i) residues[i] = playable % moduli[i];
        return residues;
    }
    // Six moduli take two passes over the whole board, of four and then two. in and out advance by
    // the same offset, so residues[i] stays paired with moduli[i].
    for (std::size_t from = 0; from < moduli.size(); from += ModuliPerPass) {
        const std::size_t pass = std::min(ModuliPerPass, moduli.size() - from);
        const auto* in = moduli.data() + from;
        auto* out = residues.data() + from;
        // The template argument must be a constant, so the run-time size is mapped case by case.
        // pass lies between 1 and ModuliPerPass, which leaves only 4 for the default; raising that
        // constant needs more cases here.
        switch (pass) {
            case 1:
                CountPass<1>(board, start, in, options, out);
                break;
            case 2:
                CountPass<2>(board, start, in, options, out);
                break;
            case 3:
                CountPass<3>(board, start, in, options, out);
                break;
            default:
                CountPass<4>(board, start, in, options, out);
                break;
        }
    }
    return residues;
}

std::string SolutionCounter::CountExact(const Board& board, std::optional<IntPair> start,
                                        const Options& options) {
    CheckCountable(board, start);
    // The join gives the one number below the moduli's product, so that product has to exceed the
    // count; the bound supplies the bits needed before any pass is run.
    const auto moduli = CountModuli::Covering(SolutionBound::Bits(board, start));
    return ResidueJoin::Decimal(moduli, CountResidues(board, start, moduli, options));
}

std::optional<IntPair> SolutionCounter::PlayerStart(const Board& board) {
    std::optional<IntPair> start;
    std::optional<IntPair> only;
    int playable = 0;
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            const auto value = board.at(x, y);
            if (value == BoardGeneration::EmptyValue) continue;
            ++playable;
            // Overwritten at every playable cell, so it means something only when playable ends at
            // 1.
            only = IntPair{x, y};
            if (value != BoardGeneration::StartValue) continue;
            // A second start makes the board ambiguous, so the scan continues after the first one
            // is found.
            if (start) return std::nullopt;
            start = IntPair{x, y};
        }
    }
    if (!start && playable == 1) return only;
    return start;
}
