// Where the daily puzzle stands for a player: whether it is offered at all (`visible`), whether
// its waiting period runs and until when (UTC ticks), and which daily puzzle comes next. Two
// states are equal when they differ at most in `levelId`.
#pragma once

#include <cstdint>
#include <string>

struct DailyPuzzleConfig;

namespace Velmo::Common::User {
class User;
}

struct DailyPuzzleData {
    // 2020-01-01 00:00 UTC in ticks: no sound clock reads earlier while this game is played.
    static constexpr std::int64_t EarliestSoundTicks = 637'134'336'000'000'000;

    std::int64_t timeEnd = 0;
    bool waitingForNextTiming = false;
    bool visible = false;
    int levelId = 0;

    // The state at UTC time `now`; a waiting period that is over is cleared from the player's record,
    // and one that began before EarliestSoundTicks begins again at `now` once the clock is past it.
    static DailyPuzzleData From(const DailyPuzzleConfig& config, Velmo::Common::User::User& user,
                                std::int64_t now);

    bool operator==(const DailyPuzzleData& other) const {
        return timeEnd == other.timeEnd && waitingForNextTiming == other.waitingForNextTiming &&
               visible == other.visible;
    }
};

std::string ToString(const DailyPuzzleData& data);
