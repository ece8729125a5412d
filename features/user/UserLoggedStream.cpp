/*
 * Passes each logged player to a replay subject, so logging before or after a subscription gives
 * the same sequence.
 */
#include "features/user/UserLoggedStream.h"

#include <utility>

namespace Velmo::Common::User {

Rx::Disposable UserLoggedStream::Subscribe(Rx::Observer<std::shared_ptr<User>> observer) {
    return _subject.Subscribe(std::move(observer));
}

void UserLoggedStream::Log(std::shared_ptr<User> user) {
    _subject.OnNext(user);
}

}  // namespace Velmo::Common::User
