/*
 * Turns design plans into level lists with a fixed seed for every level. For each item,
 * PlanBuilder counts how many levels need it, screens the item's seed span until it has that many
 * seeds with new puzzles, and then walks the schedule, handing the seeds out in order. Both lists
 * share one set of known puzzles and the main list is built first, so a daily puzzle does not
 * repeat a main level, and swapping the two builds could change the result.
 */
#include "tools/levels/LevelListBuilder.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/SeedScreening.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using Velmo::Common::LevelDesign::GameDesign;
using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelAssetSet;

namespace {

// What the player sees of a board: its size, its holes and its start.
std::string PuzzleKey(const Board& board) {
    // A 3x2 board with a start, a hole and four other cells can give "3x2:s.oooo". The size
    // belongs in the key because the same run of cells could also describe a 2x3 board.
    std::string key = fmt::format("{}x{}:", board.Width(), board.Height());
    for (const auto value : board.Cells()) {
        key +=
            value == BoardGeneration::EmptyValue ? '.' : (value == BoardGeneration::StartValue ? 's' : 'o');
    }
    return key;
}

class PlanBuilder {
public:
    PlanBuilder(const DesignPlan& plan, std::set<std::string>& seen, int threads,
                const LevelListBuilder::Report& report)
        : _plan(plan), _seen(seen), _threads(threads), _report(report) {}

    GameDesign Build(Level::LatticeType type) {
        std::vector<std::vector<std::int32_t>> seeds(_plan.items.size());
        for (std::size_t k = 0; k < _plan.items.size(); ++k) {
            const auto needed = static_cast<std::size_t>(
                std::count(_plan.schedule.begin(), _plan.schedule.end(), static_cast<std::int32_t>(k)));
            seeds[k] = SeedsFor(k, needed);
        }
        GameDesign design;
        std::vector<std::size_t> used(_plan.items.size(), 0);
        for (std::size_t i = 0; i < _plan.schedule.size(); ++i) {
            const auto k = static_cast<std::size_t>(_plan.schedule[i]);
            // used[k] counts the seeds already taken from item k: for the schedule 0, 1, 0 the
            // levels get seeds[0][0], seeds[1][0] and seeds[0][1]. SeedsFor returns no fewer than
            // the schedule asks for, so the index stays in range.
            design.levels.push_back(
                {seeds[k][used[k]++], static_cast<std::int32_t>(i), _plan.schedule[i], type});
        }
        return design;
    }

private:
    std::vector<std::int32_t> SeedsFor(std::size_t k, std::size_t needed) {
        const auto& item = _plan.items[k];
        const std::int64_t base = _plan.seedBases[k];
        const std::int64_t end = base + DesignPlan::SeedSpan;
        std::vector<std::int32_t> seeds;
        std::int64_t next = base;
        while (seeds.size() < needed) {
            if (next >= end) {
                throw std::runtime_error(fmt::format("item {} ({}): only {} of {} levels in seeds {} to {}",
                                                     k, item.ToString(), seeds.size(), needed, base, end));
            }
            ScreenRequest request;
            request.from = next;
            request.to = end;
            request.threads = _threads;
            // Asks only for what is still missing, which is at least 1 inside this loop. Seeds
            // dropped below as repeats are made up for in another round.
            request.maxAccepted = needed - seeds.size();
            const auto accepted = SeedScreening::ScreenRange(item, request);
            // Fewer results than asked for means the span is used up, so another round, if one is
            // needed, throws. Otherwise screening resumes one past the last accepted seed: after
            // 41, at 42.
            next = accepted.size() < *request.maxAccepted ? end : accepted.back().seed + std::int64_t{1};
            for (const auto& result : accepted) {
                if (_seen.insert(PuzzleKey(*result.board)).second) seeds.push_back(result.seed);
            }
        }
        _report(fmt::format("item {} ({}x{}, {} to {} holes): {} levels from seeds {} to {}", k, item.size.x,
                            item.size.y, item.emtpyCellBounds.x, item.emtpyCellBounds.y, needed, base,
                            next - 1));
        return seeds;
    }

    const DesignPlan& _plan;
    std::set<std::string>& _seen;
    int _threads;
    const LevelListBuilder::Report& _report;
};

GameDesignDefinition DefinitionOf(const DesignPlan& plan) {
    GameDesignDefinition definition{plan.items};
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        const auto first =
            std::find(plan.schedule.begin(), plan.schedule.end(), static_cast<std::int32_t>(k));
        // Searches from the back, so rend() - last - 1 is the forward index: in the schedule 0, 1,
        // 1, 0, item 1 gets the bounds 1 and 2.
        const auto last =
            std::find(plan.schedule.rbegin(), plan.schedule.rend(), static_cast<std::int32_t>(k));
        // An item that no level uses keeps the bounds it had in the plan.
        if (first == plan.schedule.end()) continue;
        definition.items[k].levelIndexBounds = {static_cast<std::int32_t>(first - plan.schedule.begin()),
                                                static_cast<std::int32_t>(plan.schedule.rend() - last - 1)};
    }
    return definition;
}

}  // namespace

LevelAssetSet LevelListBuilder::Build(const DesignPlan& main, const DesignPlan& daily, int threads,
                                      const Report& report) {
    std::set<std::string> seen;
    LevelAssetSet assets;
    assets.mainDefinition = DefinitionOf(main);
    assets.dailyDefinition = DefinitionOf(daily);
    assets.main = PlanBuilder(main, seen, threads, report).Build(Level::LatticeType::normal);
    assets.daily = PlanBuilder(daily, seen, threads, report).Build(Level::LatticeType::daily_puzzle);
    return assets;
}
