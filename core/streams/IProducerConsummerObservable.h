// A queue seen as a stream of its whole content, published after every change.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <vector>

namespace Velmo::Common::Rx {

template <typename T>
class IProducerConsummerObservable : public IObservable<std::vector<T>> {
public:
    // Removes the first item equal to `data`; false (and no emission) when there is none.
    virtual bool Consume(const T& data) = 0;
    // Appends `data` unless an equal item is queued already.
    virtual void Add(const T& data) = 0;
};

}  // namespace Velmo::Common::Rx
