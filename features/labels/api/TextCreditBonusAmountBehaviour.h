// The amount of the latest credit movement whose reason is in `_filter` (a daily bonus, a reward
// just paid), times `_multiplier`, followed by the inline sprite `_spriteIndex` when it is set.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Label.h"
#include "game/user/CreditMovement.h"

#include <string>

class TextCreditBonusAmountBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::User::CreditMovement,
                                                             Velmo::Engine::Label> {
public:
    Velmo::Engine::Label* _duplicateText = nullptr;
    int _spriteIndex = -1;
    // A set of CreditMovementReason bits.
    int _filter = 0;
    int _multiplier = 1;

    void Init();
    void SetValue(int value);

    static std::string Text(int value, int spriteIndex);
};
