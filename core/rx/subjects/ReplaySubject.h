// A subject that replays its last `bufferSize` values (at least one; all of them by default)
// to each new subscriber, then its end if it has ended.
#pragma once

#include "core/rx/subjects/SubjectHandle.h"

#include <cstddef>

namespace Velmo::Common::Rx {

template <typename T>
class ReplaySubject final : public detail::SubjectHandle<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = detail::ReplayPolicy::Unbounded)
        : detail::SubjectHandle<T>(detail::ReplayPolicy{bufferSize == 0 ? 1 : bufferSize, true}) {}
};

}  // namespace Velmo::Common::Rx
