// Plays each vibration the board asks for while vibration is on; a request made before the
// setting is known is dropped.
#pragma once

#include "core/streams/BaseController.h"
#include "features/preferences/IUserUseVibrationStream.h"
#include "game/feedback/IHaptics.h"
#include "game/feedback/IUserWantsToUseVibration.h"

class UserVibrationController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(IUserWantsToUseVibration& userWantsToUseVibration,
              IUserUseVibrationStream& userUseVibrationStream, IHaptics& haptics);
    void Initialize() override;

private:
    IUserWantsToUseVibration* _userWantsToUseVibration = nullptr;
    IUserUseVibrationStream* _userUseVibrationStream = nullptr;
    IHaptics* _haptics = nullptr;
};
