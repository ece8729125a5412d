// The clicks of the hint buttons.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Velmo::Common::User {

class IUserWantsToUseHintsByButtonStream : public Rx::IObservable<Rx::Unit> {};

}  // namespace Velmo::Common::User
