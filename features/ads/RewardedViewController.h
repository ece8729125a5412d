// Drives the rewarded view for each request of its own flow (a newer one replaces an older one
// still waiting): the quit button leaves at once as a cancel; otherwise the outcome plays the won
// or cancel animation, waits for its button (or the animation's end) and leaves for the view the
// player came from or the configured one.
#pragma once

#include "core/di/Id.h"
#include "core/streams/AnimationData.h"
#include "core/streams/BaseController.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
}
namespace Velmo::Engine {
class Button;
}
namespace Velmo::ViewManager {
class IViewChangedStream;
class ViewManager;
}  // namespace Velmo::ViewManager

namespace Ads {

struct IRewardedEndedStream;
struct IRewardedWantToShowStream;

class RewardedViewController final : public Velmo::Common::Rx::BaseController {
public:
    // How the view ends: played animation, button to wait for, and where to go.
    struct Ending {
        Velmo::Common::Rx::AnimationData* animation = nullptr;
        Velmo::Engine::Button* button = nullptr;
        bool goBack = false;
        int view = 0;
    };

    void Init(Velmo::Common::DI::Id<"RewardedWon", Velmo::Common::Rx::AnimationData*> wonAnimation,
              Velmo::Common::DI::Id<"RewardedCancel", Velmo::Common::Rx::AnimationData*> cancelAnimation,
              Velmo::Common::DI::Id<"RewardedWon", Velmo::Engine::Button*> wonButton,
              Velmo::Common::DI::Id<"RewardedCancel", Velmo::Engine::Button*> cancelButton,
              Velmo::Common::DI::Id<"RewardedWon", bool> backOnWon,
              Velmo::Common::DI::Id<"RewardedCancel", bool> backOnCancel,
              Velmo::Common::DI::Id<"RewardedWon", int> viewOnWon,
              Velmo::Common::DI::Id<"RewardedCancel", int> viewOnCancel,
              Velmo::Common::DI::Id<"RewardedQuit", Velmo::Engine::Button&> quitButton,
              IRewardedEndedStream& ended, IRewardedWantToShowStream& wantToShow,
              Velmo::Common::User::IUserLoggedStream& userLogged,
              Velmo::ViewManager::IViewChangedStream& viewChanged,
              Velmo::ViewManager::ViewManager& viewManager);
    void Initialize() override;

private:
    // True once the player leaves a won video, false a cancelled one.
    Velmo::Common::Rx::Observable<bool> Result();
    Velmo::Common::Rx::Observable<bool> Finish(bool won) const;

    Ending _won;
    Ending _cancel;
    Velmo::Engine::Button* _quitButton = nullptr;
    IRewardedEndedStream* _ended = nullptr;
    IRewardedWantToShowStream* _wantToShow = nullptr;
    Velmo::Common::User::IUserLoggedStream* _userLogged = nullptr;
    Velmo::ViewManager::IViewChangedStream* _viewChanged = nullptr;
    Velmo::ViewManager::ViewManager* _viewManager = nullptr;
};

}  // namespace Ads
