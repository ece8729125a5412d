// Turns a level's seed and board design item into a board by a seeded self-avoiding random walk,
// and offers the screening predicates that the level-design tool applies to finished boards.
// The walk draws from the shared generator in a fixed order: that order and the generator are
// what makes every shipped level reproducible.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/IntPair.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class BoardGeneration {
public:
    static constexpr std::int32_t EmptyValue = 0;
    static constexpr std::int32_t StartValue = 1;
    static constexpr std::int32_t EndValue = 99;
    // Largest grid the walk builds; larger sizes (or a side below 1) fail without drawing.
    static constexpr std::int64_t MaxGridCells = 1 << 20;

    // Receives a board of its own to keep or change: the walk goes on in its own grid.
    using FoundBoard = std::function<void(Board&)>;

    // The board of a level: the walk in mode 0 with the item's size and hole bounds; `board` is
    // empty when the seed fails.
    static bool GetBoardArray(std::int32_t seed,
                              const Velmo::Common::LevelDesign::GameDesignDefinition::Item& definition,
                              std::optional<Board>& board);
    // Mode 0: one board with a random stop in the band. Other modes: every candidate end.
    static bool GetBoardArray(std::int32_t seed, IntPair size, IntPair emptyCellBounds,
                              const FoundBoard& found, std::int32_t mode);

    // Seeds the shared generator, then draws x in [0, size.x) and y in [0, size.y).
    static IntPair GetStarting(std::int32_t seed, IntPair size);
    // One random step to an unvisited neighbour; false (and no draw) at a dead end.
    static bool GetNext(const Board& board, IntPair current, IntPair& next);

    static std::int32_t GetNbNeighbour(const Board& board, IntPair current);
    // True when the end cell has exactly one playable neighbour, so the path's end is obvious.
    static bool CheckEnd(const Board& board);
    // True when some playable cell has more than two playable neighbours (not a bare corridor).
    static bool CheckSimplePath(const Board& board);
    static bool FastCheckEmptyGroup(const Board& board, std::int32_t maxGroupSize);
    // True when no group of connected holes has more than maxGroupSize cells (limits below 4:
    // the fast check alone decides).
    static bool CheckEmptyGroup(const Board& board, std::int32_t maxGroupSize);
    // Grows list into the group of holes connected to list[0], breadth-first from list[i].
    static std::int32_t CountEmptyNeighbour(const Board& board, std::vector<IntPair>& list, std::int32_t i);
    // The largest hole group, or the first group size found above the allowance.
    static std::int32_t MaxGroupSize(const Board& board, std::int32_t maxGroupSizeAllowed);
    static std::int32_t EmptyInnerCount(const Board& board);
    static std::int32_t EmptyCount(const Board& board);
    // Bit signature of the hole pattern (x outer, y inner); only the last 32 cells count.
    static std::int32_t GetShape(const Board& board);

private:
    // Visits the in-grid neighbours of a cell in the order every rule uses.
    template <typename Visit>
    static void ForEachNeighbour(const Board& board, IntPair cell, Visit&& visit);
    // Calls measure(size) for each hole not in the most recent group, scanning x outer and y
    // inner; stops when it returns false.
    template <typename Measure>
    static void ForEachGroup(const Board& board, Measure&& measure);
    // CountEmptyNeighbour with list membership kept as stamps per cell (x * height + y), so that
    // a group costs time in proportion to its size.
    static std::int32_t GrowGroup(const Board& board, std::vector<IntPair>& list, std::size_t i,
                                  std::vector<std::int32_t>& stamps, std::int32_t stamp);
};
