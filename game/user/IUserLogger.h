// Where the log-in hands the player it loaded or created.
#pragma once

#include "game/user/User.h"

#include <memory>

namespace Velmo::Common::User {

class IUserLogger {
public:
    virtual ~IUserLogger() = default;
    virtual void Log(std::shared_ptr<User> user) = 0;
};

}  // namespace Velmo::Common::User
