/*
 * Loads the player statistics from a data folder's store and writes them to a stream in one of two
 * formats.
 */
#include "app/runtime/StatisticsReport.h"

#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"

using Velmo::Common::Ticks;
using Velmo::Common::Stats::PlayerStatistics;

PlayerStatistics StatisticsReport::Read(const std::filesystem::path& dataDir) {
    if (!std::filesystem::exists(dataDir / Velmo::Engine::SqliteSettingsStore::FileName)) return {};
    const Velmo::Engine::SqliteSettingsStore store(dataDir);
    return PlayerStatistics::Load(store);
}

void StatisticsReport::Print(const PlayerStatistics& stats, bool json, std::ostream& out) {
    // Whole-number division drops the time of day: two and a half days of ticks give day 2.
    const auto today = Ticks::LocalNow() / Ticks::PerDay;
    out << (json ? stats.ToJson(today) : stats.ToText(today));
}
