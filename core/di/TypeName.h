// Readable type names for binding errors.
#pragma once

#include "core/di/DiNamespace.h"
#include "engine/log/TypeName.h"

#include <string>

namespace Velmo::Common::DI {

using Engine::Demangle;
using Engine::TypeName;

template <typename... Ts>
std::string TypeNames() {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + TypeName<Ts>()), ...);
    return names;
}

}  // namespace Velmo::Common::DI
