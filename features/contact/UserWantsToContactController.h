// "Contact us": each click opens a new mail to support carrying the player identifier.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Id.h"
#include "core/rx/observable/Observable.h"
#include "core/services/IOpenAddress.h"
#include "core/streams/BaseController.h"
#include "engine/ui/Button.h"
#include "game/user/IUserLoggedStream.h"

#include <optional>
#include <string>

namespace Velmo::Common::Contact {

class UserWantsToContactController final : public Rx::BaseController {
public:
    void Init(DI::Id<"ButtonContact", Engine::Button&> button, ApplicationConfig& applicationConfig,
              User::IUserLoggedStream& userLoggedStream, Platform::IOpenAddress& openAddress);
    void Initialize() override;

private:
    Rx::Observable<std::optional<std::string>> _addresses;
    Platform::IOpenAddress* _openAddress = nullptr;
};

}  // namespace Velmo::Common::Contact
