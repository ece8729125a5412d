/*
 * Writes the amount of each reward configuration as a bare number on both labels, again whenever
 * the stream delivers a new one.
 */
#include "features/labels/api/TextCreditRewardAmountBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"

#include <string>

namespace Rx = Velmo::Common::Rx;

void TextCreditRewardAmountBehaviour::Init(ICreditsRewardConfigStream& creditsRewardConfigStream) {
    SetObservable(creditsRewardConfigStream |
                  Rx::DoOnNext([this](const CreditsRewardConfig& config) { SetValue(config.amount); }));
}

void TextCreditRewardAmountBehaviour::SetValue(int amount) {
    LabelText::Show(component, _duplicateText, std::to_string(amount));
}
