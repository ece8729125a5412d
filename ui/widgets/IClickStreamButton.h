// A button whose click counts later than the tap (one that first plays a short animation): it
// publishes its clicks as a stream of its own, which listeners take instead of its click events.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"

class IClickStreamButton {
public:
    virtual ~IClickStreamButton() = default;
    virtual Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> OnClickAsObservable() = 0;
};
