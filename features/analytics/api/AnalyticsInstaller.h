// The game scene's analytics: the events of the level loop, the ledger and the player's
// preferences, and with `adEvents` those of the ads (the ads composed and a network route bound).
// The service and the attribution refresher come from the application context.
#pragma once

#include "core/di/IInstaller.h"

class AnalyticsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    bool adEvents = false;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
