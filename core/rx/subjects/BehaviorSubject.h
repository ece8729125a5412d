// A subject with a current value: a new subscriber gets it at once, then every later one.
// After the end a subscriber gets only the end.
#pragma once

#include "core/rx/subjects/SubjectHandle.h"

namespace Velmo::Common::Rx {

template <typename T>
class BehaviorSubject final : public detail::SubjectHandle<T> {
public:
    explicit BehaviorSubject(const T& initial) : detail::SubjectHandle<T>(detail::ReplayPolicy{1, false}) {
        this->OnNext(initial);
    }

    // The current value (the last one once the subject has ended).
    const T& Value() const { return this->_core->Latest(); }
};

}  // namespace Velmo::Common::Rx
