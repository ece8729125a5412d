// The amount of the daily bonus on offer, times `_multiplier`, as a plain number or followed by
// the inline sprite `_spriteIndex`. Follows the offers from its injection on (its popup is hidden
// until the bonus is presented) and keeps the amount just paid.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"

namespace Velmo::Engine {
class Label;
}

struct IDailyBonusAvailable;

class DailyBonusCurrentAmountBehavior final : public Velmo::Engine::Component {
public:
    Velmo::Engine::Label* _amount = nullptr;
    int _spriteIndex = -1;
    int _multiplier = 1;

    void Init(IDailyBonusAvailable& available);

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
