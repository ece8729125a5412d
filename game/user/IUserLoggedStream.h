// The logged player: every User logged so far, then each later one.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <memory>

namespace Velmo::Common::User {

class User;

class IUserLoggedStream : public Rx::IObservable<std::shared_ptr<User>> {};

}  // namespace Velmo::Common::User
