/*
 * Swaps the image's sprite for that of the step on offer, looked up by index in the visual
 * configuration. The subscription keeps a pointer to that configuration, which must therefore
 * outlive it.
 */
#include "features/dailybonus/DailyBonusCurrentIconBehavior.h"

#include "engine/ui/Image.h"
#include "features/dailybonus/DailyBonusVisualConfiguration.h"
#include "features/dailybonus/IDailyBonusAvailable.h"
#include "ui/widgets/UIExtension.h"

namespace Rx = Velmo::Common::Rx;

void DailyBonusCurrentIconBehavior::Init(IDailyBonusAvailable& available,
                                         DailyBonusVisualConfiguration& visualConfiguration) {
    auto* visual = &visualConfiguration;
    _subscription =
        Rx::ScopedDisposable(available.Subscribe([this, visual](const DailyBonusAvailableData& data) {
            const auto index = static_cast<std::size_t>(data.lastWonBonus);
            // A step without an icon, such as index 7 in a 7-icon table, keeps the previous
            // sprite.
            if (!data.available || _icon == nullptr || data.lastWonBonus < 0 || index >= visual->icons.size())
                return;
            _icon->sprite = visual->icons[index];
            _icon->SetNativeSize();
            UIExtension::SetNativeSpritePivot(*_icon);
        }));
}
