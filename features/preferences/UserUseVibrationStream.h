// Whether vibration is on: the configured default, inverted while "ToggleVibration" holds 1;
// always off on a device that cannot vibrate.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Interfaces.h"
#include "core/streams/SimpleStream.h"
#include "features/preferences/IUserUseVibrationStream.h"
#include "game/feedback/IHaptics.h"

class UserUseVibrationStream final : public Velmo::Common::Rx::SimpleStream<bool, IUserUseVibrationStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IUserUseVibrationStream>;

    void Init(Velmo::Common::ApplicationConfig& applicationConfig, IHaptics& haptics);
};
