/*
 * Writes the amount of each bonus on offer into a label, through a subscription held until the
 * component is destroyed.
 */
#include "features/dailybonus/api/DailyBonusCurrentAmountBehavior.h"

#include "engine/ui/Label.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"

#include <fmt/format.h>

namespace Rx = Velmo::Common::Rx;

void DailyBonusCurrentAmountBehavior::Init(IDailyBonusAvailable& available) {
    _subscription = Rx::ScopedDisposable(available.Subscribe([this](const DailyBonusAvailableData& data) {
        // An unavailable state returns early, which leaves the last text in place.
        if (!data.available || _amount == nullptr) return;
        const long long amount = static_cast<long long>(data.Amount()) * _multiplier;
        // A negative index, the default, gives the bare number.
        _amount->SetText(_spriteIndex < 0 ? std::to_string(amount)
                                          : fmt::format("{0}<sprite={1}>", amount, _spriteIndex));
    }));
}
