// Stands in for the ad SDK's consent call until the ad network adapter exists: logs the answer.
#pragma once

#include "engine/Log.h"
#include "platform/services/IAdConsent.h"

namespace Velmo::Platform {

class LogAdConsent final : public IAdConsent {
public:
    void SetConsent(bool accepted) override {
        Engine::Log::Info("Ad network consent: {}", accepted ? "accepted" : "declined");
    }
};

}  // namespace Velmo::Platform
