// `velmo --stats [--json]`: the statistics of the saved game of a data folder, as text or JSON.
#pragma once

#include "game/stats/PlayerStatistics.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

struct StatisticsReport {
    // Only reads: a folder without a saved game has empty statistics, and is left without one. None,
    // with `error` saying why, when the saved game is there and cannot be read.
    static std::optional<Velmo::Common::Stats::PlayerStatistics> Read(const std::filesystem::path& dataDir,
                                                                      std::string& error);
    static void Print(const Velmo::Common::Stats::PlayerStatistics& stats, bool json, std::ostream& out);
};
