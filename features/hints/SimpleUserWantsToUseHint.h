// The hint buttons' clicks, shared by every consumer.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "features/hints/IUserWantsToUseHint.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"

// Republishes the button clicks under the hint-request interface, so that consumers need not know
// where a request comes from.
class SimpleUserWantsToUseHint final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IUserWantsToUseHint> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IUserWantsToUseHint>;

    // Clicks pass unfiltered; neither balance nor availability is checked here.
    void Init(Velmo::Common::User::IUserWantsToUseHintsByButtonStream& clicks) { SetObservable(clicks); }
};
