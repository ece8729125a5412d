// Where the daily bonus stands: how long until the next one (never negative; zero when it is
// available now), the configured cycle of amounts and the index of the last claimed step (-1
// before any claim).
#pragma once

#include <chrono>
#include <vector>

struct DailyBonusState {
    std::chrono::milliseconds timeleft{0};
    std::vector<int> amounts;
    int lastWonBonus = -1;
};
