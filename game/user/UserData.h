// The player record as it is stored: identifier, progress, credits, language, hint counters and
// the daily-puzzle state. Members absent from a stored record read as zero, so that the version
// migration can complete records written by older versions of the game.
#pragma once

#include "game/storage/PersistedKeys.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Common::User {

struct UserData {
    static constexpr int CurrentVersion = 3;
    // Records up to this version predate the daily-puzzle fields.
    static constexpr int LastNoDailyPuzzleVersion = 2;
    static constexpr std::string_view GuidPrefsKey = PersistedKeys::Guid;

    std::string guid;
    int version = 0;
    int progression = 0;
    int credits = 0;
    std::string language;
    int hintUsed = 0;
    // UTC ticks of the last daily-puzzle completion; -1 when none is pending.
    std::int64_t dailyPuzzleDone = 0;
    int dailyPuzzleId = 0;
    int dailyPuzzleHintUsed = 0;

    void InitDailyPuzzle();
    // Brings a loaded record to CurrentVersion; true when it changed anything.
    bool VersionUpdate();

    bool operator==(const UserData&) const = default;
};

void to_json(nlohmann::json& json, const UserData& data);
// Throws RecordFormatError unless `json` is an object whose known members have their types
// (integers within their range, texts); unknown members are ignored.
void from_json(const nlohmann::json& json, UserData& data);

}  // namespace Velmo::Common::User
