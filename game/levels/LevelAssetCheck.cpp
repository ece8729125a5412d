/*
 * Walks a loaded asset set and stops at the first entry that breaks a rule. Both definitions are
 * checked before the lists, because a level is judged against the design item its difficultyIndex
 * picks. Each helper returns nullopt when its part holds, or a text that its caller extends with
 * the file and entry on the way out.
 */
#include "game/levels/LevelAssetCheck.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/SeedScreening.h"
#include "game/levels/SolutionCounter.h"

#include <fmt/format.h>

namespace Velmo::Common::LevelDesign {

namespace {

using Item = GameDesignDefinition::Item;
using Problem = std::optional<std::string>;

Problem CheckItem(const Item& item, std::int32_t cellPool) {
    if (item.size.x < 1 || item.size.y < 1) return "size must be at least 1 x 1";
    // Widened before the product: sides of 65536 x 65536 would overflow 32 bits and could slip
    // under the limit.
    const auto cells = static_cast<std::int64_t>(item.size.x) * item.size.y;
    if (cells > BoardGeneration::MaxGridCells)
        return fmt::format("size has more than {} cells", BoardGeneration::MaxGridCells);
    // A path is dragged from its start to at least one more cell: a single cell is no puzzle
    // (the board scene has no start to drag from).
    constexpr std::int64_t MinPathCells = 2;
    // A 5 x 5 board has 25 cells, so y may be at most 23. A 1 x 1 board ends here too: its upper
    // limit is -1, which no pair with x >= 0 can meet.
    if (item.emtpyCellBounds.x < 0 || item.emtpyCellBounds.x > item.emtpyCellBounds.y ||
        item.emtpyCellBounds.y > cells - MinPathCells) {
        return fmt::format(
            "emtpyCellBounds must satisfy 0 <= x <= y <= {} (the board's {} cells less the {} "
            "of the shortest path)",
            cells - MinPathCells, cells, MinPathCells);
    }
    // The fewest empty cells leave the longest path. A 10 x 10 item with x = 1 gives 99, which
    // just fits the default pool; with x = 0 it gives 100 and is refused.
    const auto longest = cells - item.emtpyCellBounds.x;
    if (longest > BoardGeneration::EndValue) {
        return fmt::format("paths of up to {} cells exceed the {}-cell bound", longest,
                           BoardGeneration::EndValue);
    }
    if (longest > cellPool)
        return fmt::format("paths of up to {} cells exceed the pool of {} cells", longest, cellPool);
    // Just the shorter side counts, so a long, narrow board passes where a square one of the same
    // area may not. Items that ignore the resolution test are exempt.
    if (!item.ignoreResolutionTest &&
        std::min(item.size.x, item.size.y) > SolutionCounter::MaxFrontierWidth) {
        return "boards too wide for the solution count";
    }
    return std::nullopt;
}

Problem CheckDefinition(const GameDesignDefinition& definition, std::string_view file,
                        std::int32_t cellPool) {
    // Without items no difficultyIndex could be in range, so the file is named here instead of
    // blaming the first level.
    if (definition.items.empty()) return fmt::format("{}: no design item", file);
    for (std::size_t i = 0; i < definition.items.size(); ++i) {
        if (auto problem = CheckItem(definition.items[i], cellPool)) {
            return fmt::format("{}: items[{}] ({}): {}", file, i, definition.items[i].ToString(), *problem);
        }
    }
    return std::nullopt;
}

// What differs between the two lists. The file name is only viewed, which works because both
// callers pass constants of LevelAssetSet.
struct ListRules {
    std::string_view file;
    bool daily = false;
};

Problem CheckLevel(const Level& level, std::size_t position, const LevelAssetSet& assets,
                   const ListRules& rules, bool screen) {
    const bool isDaily = level.latticeType == Level::LatticeType::daily_puzzle;
    if (rules.daily != isDaily) {
        return fmt::format("latticeType {} does not belong in this list", ToString(level.latticeType));
    }
    // Main levels are numbered from 0 in list order, so the third entry must carry 2.
    // LevelSelection takes levelIndex 0 as the sign for the tutorial, so a misnumbered list would
    // show it at the wrong level. Daily levels may carry any index.
    if (!rules.daily && level.levelIndex != static_cast<std::int32_t>(position)) {
        return fmt::format("levelIndex is {}, its position {}", level.levelIndex, position);
    }
    // The same choice the game makes, so a level is tested against the item it will be played
    // with.
    const auto& definition =
        LevelSelection::Definition(level.latticeType, assets.mainDefinition, assets.dailyDefinition);
    // Has to pass before the index is used below; the sign is tested first because the cast would
    // turn -1 into a huge position.
    if (level.difficultyIndex < 0 ||
        static_cast<std::size_t>(level.difficultyIndex) >= definition.items.size()) {
        return fmt::format("difficultyIndex is outside the {} design items", definition.items.size());
    }
    const auto& item = definition.items[static_cast<std::size_t>(level.difficultyIndex)];
    // The quick check wants to know only whether generation succeeds and drops the board. With
    // screening on, any outcome other than accepted counts as a problem.
    if (!screen) {
        std::optional<Board> board;
        if (!BoardGeneration::GetBoardArray(level.seed, item, board))
            return "the seed does not generate a board";
        return std::nullopt;
    }
    const auto result = SeedScreening::Screen(level.seed, item);
    if (result.outcome != ScreenOutcome::accepted)
        return fmt::format("screening rejects it: {}", ToString(result.outcome));
    return std::nullopt;
}

Problem CheckList(const GameDesign& design, const LevelAssetSet& assets, const ListRules& rules,
                  bool screen) {
    if (design.levels.empty()) return fmt::format("{}: no level", rules.file);
    for (std::size_t i = 0; i < design.levels.size(); ++i) {
        const auto& level = design.levels[i];
        if (auto problem = CheckLevel(level, i, assets, rules, screen)) {
            return fmt::format("{}: levels[{}] ({}): {}", rules.file, i, level.ToString(), *problem);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LevelAssetCheck::FirstProblem(const LevelAssetSet& assets,
                                                         const Options& options) {
    if (auto p = CheckDefinition(assets.mainDefinition, LevelAssetSet::MainDefinitionFile, options.cellPool))
        return p;
    if (auto p =
            CheckDefinition(assets.dailyDefinition, LevelAssetSet::DailyDefinitionFile, options.cellPool))
        return p;
    // Both definitions have passed by now, so the items that the levels pick have usable sizes and
    // bounds when their seeds are generated.
    if (auto p = CheckList(assets.main, assets, {LevelAssetSet::MainLevelsFile, false}, options.screen))
        return p;
    return CheckList(assets.daily, assets, {LevelAssetSet::DailyLevelsFile, true}, options.screen);
}

}  // namespace Velmo::Common::LevelDesign
