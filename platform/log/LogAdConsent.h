// The consent part of an ad SDK where there is no network (tests of the consent switch): logs the answer.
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
