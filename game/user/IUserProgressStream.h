// The player's progression: the current value at once, then every change; Progress records one.
#pragma once

#include "core/rx/observable/IObservable.h"

namespace Velmo::Common::User {

class IUserProgressStream : public Rx::IObservable<int> {
public:
    // Sets (and saves) the logged player's progression.
    virtual void Progress(int progression) = 0;
};

}  // namespace Velmo::Common::User
