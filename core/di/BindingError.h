// A wiring fault: a missing or ambiguous binding, or the container used out of order.
#pragma once

#include "core/di/DiNamespace.h"

#include <stdexcept>

namespace Velmo::Common::DI {

class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Common::DI
