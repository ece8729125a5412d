// "More games": each click opens the maker's page on the store.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Id.h"
#include "core/services/IOpenAddress.h"
#include "core/streams/BaseController.h"
#include "engine/ui/Button.h"

namespace Velmo::Common::Contact {

class UserWantsToSeeOurGamesController final : public Rx::BaseController {
public:
    void Init(DI::Id<"ButtonOtherApps", Engine::Button&> button, ApplicationConfig& applicationConfig,
              Platform::IOpenAddress& openAddress);
    // Subscribes to the clicks; Init must have set the pointers, which are dereferenced without a
    // check.
    void Initialize() override;

private:
    // Not owned, like the two pointers below; the click callback uses those two, so they must
    // outlive the subscription.
    Engine::Button* _button = nullptr;
    ApplicationConfig* _applicationConfig = nullptr;
    Platform::IOpenAddress* _openAddress = nullptr;
};

}  // namespace Velmo::Common::Contact
