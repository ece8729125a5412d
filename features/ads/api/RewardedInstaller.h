// The rewarded-video group of the ads composition: the outcome, readiness, shown, fetch and
// request streams, the rewarded view's index under "RewardedView" and the paying controller.
// Needs the ad network adapter's rewarded streams and SDK, the logged user, the view changes and
// the ad parameters bound around it.
#pragma once

#include "core/di/IInstaller.h"

#include <string_view>

namespace Ads {

class RewardedInstaller final : public Velmo::Common::DI::IInstaller {
public:
    static constexpr std::string_view RewardedView = "RewardedView";

    // `rewardedView`: the index of the rewarded view in the view manager.
    explicit RewardedInstaller(int rewardedView = 0) : rewardedView(rewardedView) {}

    int rewardedView = 0;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Ads
