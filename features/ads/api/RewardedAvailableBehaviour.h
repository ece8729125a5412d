// Offers its button only while a rewarded video may be offered: the button is interactable, or
// (with _useSetActive) its whole object shown, exactly while a video is ready.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Button.h"
#include "game/ads/IRewardedReadyStream.h"

namespace Ads {

class RewardedAvailableBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<bool, Velmo::Engine::Button> {
public:
    explicit RewardedAvailableBehaviour(bool useSetActive = false) : _useSetActive(useSetActive) {}

    void Init(IRewardedReadyStream& ready);

private:
    void Apply(bool ready);

    bool _useSetActive = false;
};

}  // namespace Ads
