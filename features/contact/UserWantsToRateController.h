// "Rate the game", from the settings screen or the rating popup: each click opens the game's
// page on the store.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Id.h"
#include "core/services/IOpenAddress.h"
#include "core/streams/BaseController.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Velmo::Common::Contact {

class UserWantsToRateController final : public Rx::BaseController {
public:
    void Init(DI::Id<"ButtonRateMe", std::vector<Engine::Button*>&> buttons,
              ApplicationConfig& applicationConfig, Platform::IOpenAddress& openAddress);
    void Initialize() override;

private:
    std::vector<Engine::Button*> _buttons;
    ApplicationConfig* _applicationConfig = nullptr;
    Platform::IOpenAddress* _openAddress = nullptr;
};

}  // namespace Velmo::Common::Contact
