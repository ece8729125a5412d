// The level flow's interstitial requests, one unit per Show(), not replayed.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/streams/SubjectStream.h"
#include "game/flow/IInterstitialWantToShowStream.h"

namespace Ads {

class InterstitialWantToShowStream final : public Velmo::Common::Rx::SubjectStream<Velmo::Common::Rx::Unit>,
                                           public IInterstitialWantToShowStream {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInterstitialWantToShowStream>;

    void Show() override { OnNext(Velmo::Common::Rx::unit); }
};

}  // namespace Ads
