// The settings screen's "Share usage statistics" switch: opens showing whether the player lets
// the analytics upload events, and each move of it is stored in "ToggleShareUsage" (1 when off)
// and handed to the analytics. The events recorded on the machine are not its concern.
#pragma once

#include "core/di/Id.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/streams/BaseController.h"
#include "ui/widgets/ImprovedToggle.h"

class ShareUsageToggleController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(Velmo::Common::DI::Id<"ToggleShareUsage", ImprovedToggle&> toggle,
              Velmo::Platform::IAnalyticsSharing& sharing);
    void Initialize() override;

private:
    ImprovedToggle* _toggle = nullptr;
    Velmo::Platform::IAnalyticsSharing* _sharing = nullptr;
};
