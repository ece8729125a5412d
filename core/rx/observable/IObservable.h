// A stream of T: what stream interfaces derive from and what consumers subscribe to.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/Observer.h"

namespace Velmo::Common::Rx {

template <typename T>
class IObservable {
public:
    using ValueType = T;

    virtual ~IObservable() = default;
    // The returned handle ends the subscription; dropping it does not.
    virtual Disposable Subscribe(Observer<T> observer) = 0;
};

}  // namespace Velmo::Common::Rx
