// The daily bonus's scene bindings: the look of its cycle, then its availability, payment,
// time-left state and the controller that offers it through the popup queue. The popups'
// bindings (queue, presenting stream, "DailyBonusPopupData") and the daily bonus configuration
// stream come from the popups and application modules.
#pragma once

#include "core/di/IInstaller.h"
#include "features/dailybonus/api/DailyBonusVisualConfiguration.h"
#include "game/storage/PersistedKeys.h"

#include <string_view>

class DailyBonusInstaller final : public Velmo::Common::DI::IInstaller {
public:
    static constexpr std::string_view DailyBonusPlayPrefsKey = Velmo::Common::PersistedKeys::DailyBonusTime;
    static constexpr std::string_view DailyBonusLastPrefsKey = Velmo::Common::PersistedKeys::DailyBonusLast;

    DailyBonusVisualConfiguration visualConfiguration;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
