// The daily bonus's scene bindings: the look of its cycle, then its availability, payment,
// time-left state and the controller that offers it through the popup queue. The popups'
// bindings (queue, presenting stream, "DailyBonusPopupData") and the daily bonus configuration
// stream come from the popups and application modules.
#pragma once

#include "core/di/IInstaller.h"
#include "features/dailybonus/DailyBonusVisualConfiguration.h"

class DailyBonusInstaller final : public Velmo::Common::DI::IInstaller {
public:
    static constexpr char DailyBonusPlayPrefsKey[] = "dbt";
    static constexpr char DailyBonusLastPrefsKey[] = "dbl";

    DailyBonusVisualConfiguration visualConfiguration;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
