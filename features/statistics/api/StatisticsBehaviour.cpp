/*
 * Turns the saved statistics into one block of localized text. Init subscribes to view changes and
 * keeps those that bring in the statistics view; each of them runs Refresh, which loads the record
 * afresh and keeps no copy between showings.
 */
#include "features/statistics/api/StatisticsBehaviour.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/flow/ViewConstants.h"
#include "game/stats/PlayerStatistics.h"
#include "game/user/Ticks.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <fmt/format.h>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::Stats::PlayerStatistics;

namespace {

// Minutes, seconds and tenths, cut off rather than rounded: 83456 ms gives 1, 23 and 4, so
// "1:23.4". Minutes are not split into hours, so one hour reads "60:00.0".
std::string Duration(std::int64_t ms) {
    return fmt::format("{}:{:02}.{}", ms / 60000, ms / 1000 % 60, ms / 100 % 10);
}

}  // namespace

void StatisticsBehaviour::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
                               Velmo::Engine::Localization& localization) {
    _localization = &localization;
    SetObservable(viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
                      return change.viewIn == ViewConstants::Statistics;
                  }) |
                  Rx::Select([this](const Velmo::ViewManager::ViewChangeData&) {
                      // The work is done inside Select, so it happens as each value passes
                      // through; the Unit is only there to give the stream its type.
                      Refresh();
                      return Rx::unit;
                  }));
}

void StatisticsBehaviour::Refresh() {
    if (component == nullptr || _localization == nullptr) return;
    const auto stats = PlayerStatistics::Load(Velmo::Common::PlayerPrefsStream::GetInstance().Store());
    // Whole local days, the same day number StatisticsController records, so the streak is
    // compared in one unit.
    const auto today = Velmo::Common::Ticks::LocalNow() / Velmo::Common::Ticks::PerDay;
    const auto streak = stats.StreakOn(today);
    std::int64_t boards = 0;
    // Each size holds one time per board solved: three times for one size and two for another make
    // 5.
    for (const auto& [size, times] : stats.levelTimes) boards += static_cast<std::int64_t>(times.size());
    // The levels of the game count once each; the boards by size count every board solved, so
    // they say so.
    std::string text = _localization->Format("Statistics/Levels", stats.levelsCompleted) + "\n" +
                       _localization->Format("Statistics/Hints", stats.hintsUsed) + "\n" +
                       _localization->FormatPlural("Statistics/Streak", streak, streak, stats.longestStreak) +
                       "\n\n" + _localization->FormatPlural("Statistics/AllBoards", boards, boards);
    for (const auto& [size, times] : stats.levelTimes) {
        // The count is passed twice to FormatPlural, once to pick the plural form and once as
        // text.
        const auto count = static_cast<std::int64_t>(times.size());
        text += "\n" + _localization->FormatPlural("Statistics/Board", count, size, count) + ", " +
                _localization->Format("Statistics/Times", Duration(PlayerStatistics::Best(times)),
                                      Duration(PlayerStatistics::Median(times)));
    }
    component->SetText(text);
}
