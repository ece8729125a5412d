/*
 * Merges two sources of progression: the value each player has when logged, and the values pushed
 * through Progress.
 */
#include "features/user/UserProgressStream.h"

#include "game/user/User.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/WithLatestFrom.h"

namespace Velmo::Common::User {

void UserProgressStream::Init(IUserLoggedStream& userLoggedStream, Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    auto logged =
        userLoggedStream | Rx::Select([](const std::shared_ptr<User>& user) { return user->Progression(); });
    // Each push is paired with the latest logged player. The value is read back after the write,
    // so subscribers get what the User actually holds rather than the raw argument.
    auto pushed = _subject | Rx::WithLatestFrom(userLoggedStream,
                                                [](int progression, const std::shared_ptr<User>& user) {
                                                    user->Progression(progression);
                                                    return user->Progression();
                                                });
    SetObservable(Rx::Merge(logged, pushed));
}

void UserProgressStream::Progress(int progression) {
    _subject.OnNext(progression);
}

}  // namespace Velmo::Common::User
