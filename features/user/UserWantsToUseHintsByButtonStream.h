// The clicks of the hint buttons, from the merged click stream the user installer binds.
#pragma once

#include "core/di/Id.h"
#include "core/rx/observable/Observable.h"
#include "core/streams/SimpleStream.h"
#include "features/user/api/UserInstaller.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"

namespace Velmo::Common::User {

class UserWantsToUseHintsByButtonStream final
    : public Rx::SimpleStream<Rx::Unit, IUserWantsToUseHintsByButtonStream> {
public:
    void Init(DI::Id<UserInstaller::UserWantsToUseHintsByButton, Rx::Observable<Rx::Unit>&> click);
};

}  // namespace Velmo::Common::User
