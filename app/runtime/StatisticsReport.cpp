/*
 * Reads the statistics of a saved game through a read-only store and prints them as of today.
 */
#include "app/runtime/StatisticsReport.h"

#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"

using Velmo::Common::Ticks;
using Velmo::Common::Stats::PlayerStatistics;

std::optional<PlayerStatistics> StatisticsReport::Read(const std::filesystem::path& dataDir,
                                                       std::string& error) {
    const Velmo::Engine::SqliteSettingsStore store(dataDir, Velmo::Engine::SqliteSettingsStore::ReadOnly{});
    // Asked first, so that a missing file gives empty statistics and not an error.
    if (!store.FoundFile()) return PlayerStatistics{};
    if (!store.IsOnDisk()) {
        error = store.Status().reason;
        return std::nullopt;
    }
    return PlayerStatistics::Load(store);
}

void StatisticsReport::Print(const PlayerStatistics& stats, bool json, std::ostream& out) {
    // The division leaves a local day number: 23:59 and 00:01 fall on different days.
    const auto today = Ticks::LocalNow() / Ticks::PerDay;
    out << (json ? stats.ToJson(today) : stats.ToText(today));
}
