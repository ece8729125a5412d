// The settings screen's vibration switch: opens showing the effective setting, and each move of
// it is stored in "ToggleVibration" as a difference from the configured default.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "ui/widgets/ImprovedToggle.h"

class UserVibrationToggleController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(Velmo::Common::DI::Id<"ToggleVibration", ImprovedToggle&> toggle,
              Velmo::Common::ApplicationConfig& applicationConfig);
    void Initialize() override;

private:
    ImprovedToggle* _toggle = nullptr;
    Velmo::Common::ApplicationConfig* _applicationConfig = nullptr;
};
