// The settings screen's consent switch: opens showing whether consent was given, and each move
// of it stores the new answer, reports it and hands it to the ad SDK and to the analytics upload,
// which sends the player's identifiers only with consent.
#pragma once

#include "core/di/Id.h"
#include "core/services/IAdConsent.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/services/IAnalyticsUserProperties.h"
#include "core/streams/BaseController.h"
#include "ui/widgets/ImprovedToggle.h"

namespace Velmo::Common {

class GDPRToggleController final : public Rx::BaseController {
public:
    // Without an ad SDK or an analytics upload, the answer is not handed to them.
    void Init(DI::Id<"ToggleGDPR", ImprovedToggle&> toggle, Platform::IAnalyticsUserProperties& analytics,
              Platform::IAdConsent* adConsent, Platform::IAnalyticsSharing* sharing);
    void Initialize() override;

private:
    ImprovedToggle* _toggle = nullptr;
    Platform::IAnalyticsUserProperties* _analytics = nullptr;
    Platform::IAdConsent* _adConsent = nullptr;
    Platform::IAnalyticsSharing* _sharing = nullptr;
};

}  // namespace Velmo::Common
