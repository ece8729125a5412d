// Carries the board's vibration requests to whoever plays them.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SubjectStream.h"
#include "game/feedback/IUserWantsToUseVibration.h"

class UserWantsToUseVibration final
    : public Velmo::Common::Rx::SubjectStream<HapticKind, IUserWantsToUseVibration> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IUserWantsToUseVibration>;
};
