// Counts the solutions of a board exactly: paths through every playable (non-zero) cell, each
// cell once. A frontier ("broken profile") dynamic programme over the grid, one cell at a time,
// so the cost grows with the board's area and exponentially with its narrower side only. The
// states of one step can be split over threads; the count is the same for any number of them.
// Counts of any size are exact as residues modulo a few primes joined by the Chinese remainder
// theorem.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"
#include "game/levels/SolutionCount.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class SolutionCounter {
public:
    // Widest narrower side the frontier encoding holds.
    static constexpr std::int32_t MaxFrontierWidth = 30;
    // Largest modulus of CountResidues: the sum of two residues still fits 64 bits.
    static constexpr std::uint64_t MaxModulus = std::uint64_t{1} << 63U;

    // Thrown when the count would need more memory than it was given.
    class MemoryExceeded : public std::runtime_error {
    public:
        explicit MemoryExceeded(std::size_t memoryLimit);
    };

    // Where a count stands, after each cell (rows run along the board's longer side).
    struct Progress {
        int row = 0;
        int rows = 0;
        int column = 0;
        int columns = 0;
        std::size_t states = 0;
        std::size_t bytes = 0;
    };

    struct Options {
        // Counting stops mattering past it, and the result says so.
        std::optional<UInt128> cutoff;
        std::size_t memoryLimit = std::numeric_limits<std::size_t>::max();
        int threads = 1;
        // Called on the counting thread after each cell.
        std::function<void(const Progress&)> progress;
    };

    // With a start: paths that begin at that cell (what a player must find). Without: paths
    // with any two ends, each counted once whichever way it is walked. With a cut-off, counting
    // stops mattering past it and the result says so. Throws std::invalid_argument for a start
    // that is not a playable cell or a board whose narrower side exceeds MaxFrontierWidth, and
    // MemoryExceeded when the frontier states would take more than `memoryLimit` bytes.
    static SolutionCount Count(const Board& board, std::optional<IntPair> start,
                               std::optional<UInt128> cutoff = std::nullopt,
                               std::size_t memoryLimit = std::numeric_limits<std::size_t>::max());
    static SolutionCount Count(const Board& board, std::optional<IntPair> start, const Options& options);

    // The number of paths modulo each of `moduli` (2 to MaxModulus), one pass for every four;
    // the options' cut-off does not apply. Throws as Count does, and std::invalid_argument for a
    // modulus out of range.
    static std::vector<std::uint64_t> CountResidues(const Board& board, std::optional<IntPair> start,
                                                    const std::vector<std::uint64_t>& moduli,
                                                    const Options& options);
    // The exact number of paths in decimal, however large: residues modulo as many primes as
    // SolutionBound says the count needs, joined.
    static std::string CountExact(const Board& board, std::optional<IntPair> start, const Options& options);

    // Where the player's path starts: the one cell holding 1, or the single playable cell of a
    // one-cell board (whose start was overwritten by the end marker). nullopt otherwise.
    static std::optional<IntPair> PlayerStart(const Board& board);
};
