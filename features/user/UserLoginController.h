// The log-in at start-up: loads the stored player, or creates a new one, and logs it. A stored
// record that cannot be read is copied under a backup key, committed, before the new player is
// created, and the log says where it went.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/storage/StoredRecord.h"
#include "core/streams/BaseController.h"
#include "engine/i18n/Localization.h"
#include "game/user/IUserLogger.h"
#include "game/user/UserData.h"

#include <optional>
#include <string>

namespace Velmo::Common::User {

class UserLoginController final : public Rx::BaseController {
public:
    void Init(IUserLogger& userLogger, ApplicationConfig& applicationConfig,
              Engine::Localization& localization);
    void Initialize() override;

private:
    std::optional<UserData> GetLocalUser();
    static std::optional<UserData> Accept(const std::string& guid, UserData data);
    static void KeepUnreadable(const std::string& guid, const StoredRecord<UserData>& record);

    IUserLogger* _userLogger = nullptr;
    ApplicationConfig* _applicationConfig = nullptr;
    Engine::Localization* _localization = nullptr;
};

}  // namespace Velmo::Common::User
