// The daily puzzle's bindings, run by the game flow's module in their place of its order: the
// controller that records completions, the state stream, the configuration stream and the
// identifier stream the level flow picks the daily level by (unless `dailyPuzzleIdStream` is
// given in its place).
#pragma once

#include "core/di/IInstaller.h"

struct IDailyPuzzleIdStream;

class DailyPuzzleInstaller final : public Velmo::Common::DI::IInstaller {
public:
    // Must outlive the container when set.
    IDailyPuzzleIdStream* dailyPuzzleIdStream = nullptr;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
