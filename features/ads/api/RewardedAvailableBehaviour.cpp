/*
 * Turns each readiness value into the state of the attached button, as a side effect of the
 * observed stream.
 */
#include "features/ads/api/RewardedAvailableBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ads/IRewardedReadyStream.h"

namespace Rx = Velmo::Common::Rx;

namespace Ads {

// Apply runs inside the stream, so the button keeps its initial state until the stream is
// subscribed to and delivers a value.
void RewardedAvailableBehaviour::Init(IRewardedReadyStream& ready) {
    SetObservable(ready | Rx::DoOnNext([this](bool isReady) { Apply(isReady); }));
}

void RewardedAvailableBehaviour::Apply(bool ready) {
    if (component == nullptr) return;
    if (!_useSetActive) {
        component->SetInteractable(ready);
        return;
    }
    Velmo::Engine::Log::Warning("take care of _useSetActive button and content's observers");
    component->Owner().SetActive(ready);
}

}  // namespace Ads
