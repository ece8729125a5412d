// A plain subject: pushes each value to the observers subscribed at that moment; no replay.
#pragma once

#include "core/rx/subjects/SubjectHandle.h"

namespace Velmo::Common::Rx {

template <typename T>
class Subject final : public detail::SubjectHandle<T> {
public:
    Subject() : detail::SubjectHandle<T>(detail::ReplayPolicy{}) {}
};

}  // namespace Velmo::Common::Rx
