// The application-wide record of logged players: every subscriber, whenever it comes, gets every
// User logged so far (in practice the one logged at start-up), then later ones.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserLogger.h"

namespace Velmo::Common::User {

class UserLoggedStream final : public IUserLoggedStream, public IUserLogger {
public:
    using Interfaces = DI::Interfaces<IUserLoggedStream, IUserLogger>;

    Rx::Disposable Subscribe(Rx::Observer<std::shared_ptr<User>> observer) override;
    void Log(std::shared_ptr<User> user) override;

private:
    Rx::ReplaySubject<std::shared_ptr<User>> _subject;
};

}  // namespace Velmo::Common::User
