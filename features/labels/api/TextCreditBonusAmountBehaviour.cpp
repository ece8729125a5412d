/*
 * Listens to credit movements, drops those whose reason shares no bit with the filter, and writes
 * the scaled amount on the labels.
 */
#include "features/labels/api/TextCreditBonusAmountBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"
#include "game/user/User.h"

#include <fmt/format.h>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::User;

std::string TextCreditBonusAmountBehaviour::Text(int value, int spriteIndex) {
    // A negative index means no sprite; 50 with index 3 gives "50 <sprite=3>".
    if (spriteIndex < 0) return std::to_string(value);
    // A space keeps the coin off the last digit.
    return fmt::format("{0} <sprite={1}>", value, spriteIndex);
}

void TextCreditBonusAmountBehaviour::Init() {
    SetObservable(
        User::GetCreditMovement() | Rx::Where([this](const CreditMovement& movement) {
            // With a filter of 6, a reason of 4 passes and a reason of 1 does not. The default
            // filter of 0 lets nothing through.
            return (static_cast<int>(movement.reason) & _filter) != 0;
        }) |
        Rx::DoOnNext([this](const CreditMovement& movement) { SetValue(movement.amount * _multiplier); }));
}

void TextCreditBonusAmountBehaviour::SetValue(int value) {
    LabelText::Show(component, _duplicateText, Text(value, _spriteIndex));
}
