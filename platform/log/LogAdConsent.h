// Stands in for the ad SDK's consent call until the ad network adapter exists: logs the answer.
#pragma once

#include "core/services/IAdConsent.h"
#include "engine/log/Log.h"

namespace Velmo::Platform {

class LogAdConsent final : public IAdConsent {
public:
    void SetConsent(bool accepted) override {
        Engine::Log::Info("Ad network consent: {}", accepted ? "accepted" : "declined");
    }
};

}  // namespace Velmo::Platform
