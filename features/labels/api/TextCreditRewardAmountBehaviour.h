// The credits that the next end-of-level reward pays, from the remote configuration.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Label.h"
#include "game/config/streams/ICreditsRewardConfigStream.h"

class TextCreditRewardAmountBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<CreditsRewardConfig, Velmo::Engine::Label> {
public:
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(ICreditsRewardConfigStream& creditsRewardConfigStream);
    void SetValue(int amount);
};
