/*
 * Checks the limit on rewarded videos per period by moving a fake clock and looking straight at
 * two stored keys: ar_cdsk, the period's start in ticks as text, and ar_cdvk, the number of videos
 * seen. AddCooldownSeen writes them, and IsCooldownOver judges by them and drops a start that no
 * longer holds. The two share no other state in these cases than the store behind the preference
 * stream and the clock.
 */
#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/config/RewardedConfig.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;

namespace {

// A fixed moment, so the stored start can be compared as exact text.
constexpr std::int64_t Start = Ticks::UnixEpoch + 1'800'000'000LL * Ticks::PerSecond;

class RewardedCooldown : public ::testing::Test {
protected:
    // Rounds to whole ticks, so that steps such as 19.9 and 0.1 minutes add up to exactly 20.
    void Minutes(double minutes) { now += std::llround(minutes * Ticks::PerMinute); }

    Velmo::Engine::MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    Velmo::Common::WallClock clock{[this] { return Ticks::ToTimePoint(now); }};
    std::int64_t now = Start;
    RewardedConfig config{.coolDownInMinutes = 60, .bonus = 20, .countPerPeriod = 2};
};

TEST_F(RewardedCooldown, AllowsAVideoWhenNoPeriodWasEverStarted) {
    EXPECT_TRUE(config.IsCooldownOver());
}

TEST_F(RewardedCooldown, TheFirstPaidVideoStartsAPeriodAtTheCurrentUtcTime) {
    RewardedConfig::AddCooldownSeen();
    EXPECT_EQ(store.GetString("ar_cdsk"), std::to_string(Start));
    EXPECT_EQ(store.GetInt("ar_cdvk"), 1);
    Minutes(5);
    RewardedConfig::AddCooldownSeen();
    EXPECT_EQ(store.GetString("ar_cdsk"), std::to_string(Start));
    EXPECT_EQ(store.GetInt("ar_cdvk"), 2);
}

// Two paid videos an hour: closed after the second until 60 minutes after the first.
TEST_F(RewardedCooldown, ClosesAfterCountPerPeriodVideosUntilThePeriodEnds) {
    struct Step {
        double minutesLater;
        bool watch;
        bool open;
    };
    // Videos at minutes 0 and 10 close the period; checks at 40 and 59.9 find it closed, and at 60
    // it opens. The video at 60 starts a new period, hence the start of 60 minutes later and the
    // count of 1 at the end.
    const Step steps[] = {
        {0, false, true},     {0, true, true},    {10, true, false}, {30, false, false},
        {19.9, false, false}, {0.1, false, true}, {0, true, true},   {1, false, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        Minutes(step.minutesLater);
        if (step.watch) RewardedConfig::AddCooldownSeen();
        EXPECT_EQ(config.IsCooldownOver(), step.open) << "step " << index;
        ++index;
    }
    EXPECT_EQ(store.GetString("ar_cdsk"), std::to_string(Start + 60 * Ticks::PerMinute));
    EXPECT_EQ(store.GetInt("ar_cdvk"), 1);
}

TEST_F(RewardedCooldown, AnEndedPeriodDropsItsStartButKeepsTheCountForTheNextVideoToOverwrite) {
    RewardedConfig::AddCooldownSeen();
    RewardedConfig::AddCooldownSeen();
    Minutes(61);
    // The check itself removes the start. The next video finds none and writes a count of 1 over
    // the old 2.
    EXPECT_TRUE(config.IsCooldownOver());
    EXPECT_FALSE(store.HasKey("ar_cdsk"));
    EXPECT_EQ(store.GetInt("ar_cdvk"), 2);
    RewardedConfig::AddCooldownSeen();
    EXPECT_EQ(store.GetInt("ar_cdvk"), 1);
}

TEST_F(RewardedCooldown, AClockMovedBackEndsThePeriod) {
    RewardedConfig::AddCooldownSeen();
    RewardedConfig::AddCooldownSeen();
    EXPECT_FALSE(config.IsCooldownOver());
    // Now lies before the stored start. Treating that as ended keeps a clock set back from closing
    // videos for longer than a period.
    Minutes(-1);
    EXPECT_TRUE(config.IsCooldownOver());
    EXPECT_FALSE(store.HasKey("ar_cdsk"));
}

TEST_F(RewardedCooldown, AnUnreadableStartEndsThePeriod) {
    // Trailing letters, a leading space and a number beyond 64 bits all make a start unreadable.
    // The count of 9 is over the limit, so it cannot be what allows the video.
    for (const char* stored : {"", "12ab", "99999999999999999999999", " 5"}) {
        store.SetString("ar_cdsk", stored);
        store.SetInt("ar_cdvk", 9);
        EXPECT_TRUE(config.IsCooldownOver()) << stored;
        EXPECT_FALSE(store.HasKey("ar_cdsk")) << stored;
    }
}

TEST_F(RewardedCooldown, AStartWithoutACountIsNoPeriod) {
    store.SetString("ar_cdsk", std::to_string(Start));
    // With no count stored the limit is not reached, and the start is left in place, unlike that
    // of an ended period.
    EXPECT_TRUE(config.IsCooldownOver());
    EXPECT_TRUE(store.HasKey("ar_cdsk"));
}

}  // namespace
