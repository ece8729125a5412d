/*
 * Draws one step of the bonus cycle, the one at _bonusIndex, as past, current or future. Init sets
 * the icon, which does not depend on the offer, then subscribes; an available offer goes to Show,
 * which redraws texts, colours and graphics. The visual configuration is held by pointer and must
 * outlive the component.
 */
#include "features/dailybonus/api/DailyBonusAmountBehavior.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/dailybonus/api/DailyBonusVisualConfiguration.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Rx = Velmo::Common::Rx;
using Velmo::Engine::Graphic;

namespace {

void Enable(const std::vector<Graphic*>& graphics, bool enabled) {
    for (auto* graphic : graphics) {
        if (graphic != nullptr) graphic->SetEnabled(enabled);
    }
}

}  // namespace

void DailyBonusAmountBehavior::Init(IDailyBonusAvailable& available,
                                    DailyBonusVisualConfiguration& visualConfiguration) {
    _visual = &visualConfiguration;
    const auto index = static_cast<std::size_t>(_bonusIndex);
    if (_icon != nullptr && _bonusIndex >= 0 && index < _visual->icons.size()) {
        _icon->sprite = _visual->icons[index];
        _icon->SetNativeSize();
        UIExtension::SetNativeSpritePivot(*_icon);
    }
    // Kept on the step just paid while the popup shows it: only offers change the cycle.
    _subscription = Rx::ScopedDisposable(available.Subscribe([this](const DailyBonusAvailableData& data) {
        if (data.available) Show(data);
    }));
}

void DailyBonusAmountBehavior::Show(const DailyBonusAvailableData& data) {
    const int count = static_cast<int>(data.amounts.size());
    // A cell outside the cycle hides itself: with 7 amounts, indexes 0 to 6 are active and 7 is
    // not. The return below then keeps it from reading past the amounts.
    Owner().SetActive(_bonusIndex >= 0 && _bonusIndex < count);
    if (_bonusIndex < 0 || _bonusIndex >= count) return;
    const int current = data.lastWonBonus;
    if (_index != nullptr) _index->SetText(std::to_string(_bonusIndex + 1));
    if (_amount != nullptr)
        _amount->SetText(std::to_string(data.amounts[static_cast<std::size_t>(_bonusIndex)]));
    // With step 2 on offer, index 1 is past, 2 is current and 3 is future.
    const bool past = _bonusIndex < current;
    const bool now = _bonusIndex == current;
    const Velmo::Engine::Color color = past  ? _visual->pastColor
                                       : now ? _visual->currentColor
                                             : _visual->futurColor;
    for (auto* graphic : _colorGraphics) {
        if (graphic != nullptr) graphic->color = color;
    }
    // The three flags exclude one another, so one group is enabled. A graphic listed in two groups
    // ends as the later call leaves it.
    Enable(_pastGraphics, past);
    Enable(_currentGraphics, now);
    Enable(_futurGraphics, !past && !now);
    if (_icon != nullptr) _icon->SetEnabled(!past);
}
