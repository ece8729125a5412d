/*
 * Rebuilds the board behind each level row of a report and describes it. Rows finds the level's
 * seed and design item, generates the board again and fills in its size and playable cells, then
 * Count adds the solutions. Counting is bounded in number and memory, and a board that fails
 * leaves its figures unset instead of ending the report.
 */
#include "tools/levels/report/BoardFigures.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/SolutionCounter.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

using Velmo::Common::LevelDesign::LevelAssetSet;

namespace {

// Counts what is not a hole: a 5x6 board with 4 holes gives 26.
std::int32_t PlayableCells(const Board& board) {
    std::int32_t cells = 0;
    for (const auto value : board.Cells()) cells += value != BoardGeneration::EmptyValue ? 1 : 0;
    return cells;
}

void Count(const Board& board, ReportBoardRow& row) {
    const auto start = SolutionCounter::PlayerStart(board);
    if (!start) return;
    try {
        const auto count = SolutionCounter::Count(board, start, UInt128{BoardFigures::SolutionCap},
                                                  BoardFigures::CountMemoryBytes);
        // Either flag means the exact number is unknown, so only the text is set and solutionCount
        // stays untouched; the cap must not pass for a real count.
        if (count.exceeded || count.overflow) {
            row.solutions = fmt::format("more than {}", BoardFigures::SolutionCap);
            return;
        }
        row.solutions = ToString(count.paths);
        row.solutionCount = static_cast<double>(count.paths);
    } catch (const std::exception&) {
        // Too wide or too large to count within the bound: the row says nothing of it.
    }
}

}  // namespace

std::vector<ReportBoardRow> BoardFigures::Rows(const LevelAssetSet& assets,
                                               const std::vector<ReportLevelRow>& levels) {
    std::vector<ReportBoardRow> rows;
    const auto& list = assets.main.levels;
    const auto& items = assets.mainDefinition.items;
    for (const auto& level : levels) {
        // Play data may name levels the list does not hold. Only the upper end is tested, as rows
        // from ReportAggregator carry no negative index.
        if (level.levelIndex >= static_cast<std::int32_t>(list.size())) continue;
        const auto& entry = list[static_cast<std::size_t>(level.levelIndex)];
        if (entry.difficultyIndex < 0 || entry.difficultyIndex >= static_cast<std::int32_t>(items.size()))
            continue;
        ReportBoardRow row;
        row.levelIndex = level.levelIndex;
        row.medianSeconds = level.medianSeconds;
        std::optional<Board> board;
        if (BoardGeneration::GetBoardArray(entry.seed, items[static_cast<std::size_t>(entry.difficultyIndex)],
                                           board) &&
            board) {
            row.width = board->Width();
            row.height = board->Height();
            row.cells = PlayableCells(*board);
            Count(*board, row);
        }
        // Added even when the board could not be rebuilt, so the level keeps its row and median
        // time.
        rows.push_back(row);
    }
    return rows;
}
