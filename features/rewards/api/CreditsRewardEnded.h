// The credits-reward view's sequence: on every entry it plays its entry animation, then waits for
// the player to continue or to watch a video that pays the reward just credited once more, plays
// the matching closing animation and emits when that has finished.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/rx/Rx.h"
#include "core/streams/AnimationData.h"
#include "core/streams/SimpleStream.h"
#include "game/flow/ICreditsRewardEnded.h"

namespace Velmo::Engine {
class Button;
}
namespace Velmo::ViewManager {
class IViewChangedStream;
}
struct IPostRewardVideoButton;

class CreditsRewardEnded final
    : public Velmo::Common::Rx::SimpleStream<Velmo::Common::Rx::Unit, ICreditsRewardEnded> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ICreditsRewardEnded>;

    ~CreditsRewardEnded() override;

    void Init(
        Velmo::Common::DI::Id<"DiamondRewardAnimation", Velmo::Common::Rx::AnimationData&> animation,
        Velmo::Common::DI::Id<"DiamondRewardAnimation", Velmo::Engine::Button&> continueButton,
        Velmo::Common::DI::Id<"DiamondRewardAnimation", IPostRewardVideoButton&> rewardedButton,
        Velmo::Common::DI::Id<"DiamondRewardAnimationEnd", Velmo::Common::Rx::AnimationData&> animationEnd,
        Velmo::Common::DI::Id<"DiamondRewardAnimationEndBonus", Velmo::Common::Rx::AnimationData&>
            animationEndBonus,
        Velmo::ViewManager::IViewChangedStream& viewChangedStream);

private:
    // The amount of the latest end-of-level or daily-puzzle reward on the ledger, followed from
    // the start so that the view can read it whenever it is entered.
    Velmo::Common::Rx::ConnectableObservable<int> _latestReward;
    Velmo::Common::Rx::Disposable _latestRewardConnection;
};
