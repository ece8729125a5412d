#include "features/dailypuzzle/DailyPuzzleData.h"

#include "game/config/DailyPuzzleConfig.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <fmt/format.h>

using Velmo::Common::Ticks;

DailyPuzzleData DailyPuzzleData::From(const DailyPuzzleConfig& config, Velmo::Common::User::User& user,
                                      std::int64_t now) {
    DailyPuzzleData data;
    data.visible = user.Progression() >= config.minLevel;
    data.levelId = user.DailyBonusLevelId();
    std::int64_t done = user.DailyBonusTimingTicks();
    // A puzzle finished while the clock read a time before this game existed (set back to 1970)
    // was finished at a time unknown: its wait counts from the first time the clock is sound
    // again, so that putting the clock right does not offer another puzzle at once.
    if (done > 0 && done < DailyPuzzleData::EarliestSoundTicks &&
        now >= DailyPuzzleData::EarliestSoundTicks) {
        done = now;
        user.DailyPuzzleWaitFrom(done);
    }
    if (done > 0) {
        data.timeEnd = done + static_cast<std::int64_t>(config.timingInMinutes) * Ticks::PerMinute;
        data.waitingForNextTiming = data.timeEnd > now;
        if (!data.waitingForNextTiming) user.ResetDailyPuzzle();
    }
    return data;
}

std::string ToString(const DailyPuzzleData& data) {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "timeEnd", data.timeEnd,
                       "waitingForNextTiming", data.waitingForNextTiming, "visible", data.visible, "levelId",
                       data.levelId);
}
