// The rewarded view's group of the ads composition: its won and cancel buttons and animations
// (each optional), where each ending goes, its quit button, and the controller that drives it.
#pragma once

#include "core/di/IInstaller.h"
#include "core/streams/AnimationData.h"

#include <string_view>

namespace Velmo::Engine {
class Button;
}

namespace Ads {

class RewardedViewInstaller final : public Velmo::Common::DI::IInstaller {
public:
    static constexpr std::string_view RewardedWonKey = "RewardedWon";
    static constexpr std::string_view RewardedCancelKey = "RewardedCancel";
    static constexpr std::string_view RewardedQuitKey = "RewardedQuit";

    Velmo::Engine::Button* rewardedWonButton = nullptr;
    Velmo::Common::Rx::AnimationData rewardedWonAnimaton;
    bool backOnGainRewarded = true;
    int viewOnGainRewarded = 0;
    Velmo::Engine::Button* rewardedCancelButton = nullptr;
    Velmo::Common::Rx::AnimationData rewardedCancelAnimaton;
    bool backOnCancelRewarded = true;
    int viewOnCancelRewarded = 0;
    // Required.
    Velmo::Engine::Button* rewardedForceQuitButton = nullptr;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Ads
