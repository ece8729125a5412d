// The daily bonus state as the stream traces write it.
#pragma once

#include "game/daily/DailyBonusState.h"

#include <string>

std::string ToString(const DailyBonusState& state);
