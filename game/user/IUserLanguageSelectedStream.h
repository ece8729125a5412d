// The player's language code: once at log-in, then after every applied change; a late subscriber
// first gets the current one.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <string>

namespace Velmo::Common::User {

struct IUserLanguageSelectedStream : Rx::IObservable<std::string> {};

}  // namespace Velmo::Common::User
