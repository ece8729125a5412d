// The interstitial pacing group of the ads composition: the request, decision, shown, ended and
// seen-count streams and the pacing controller. Needs the ad network adapter's interstitial
// streams, the rewarded group, the user's progression and the ad parameters bound around it.
#pragma once

#include "core/di/IInstaller.h"

namespace Ads {

class InterstitialInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Ads
