// Readable type names for binding errors.
#pragma once

#include "core/di/DiNamespace.h"

#include <string>
#include <typeinfo>

namespace Velmo::Common::DI {

std::string Demangle(const char* mangledName);

template <typename T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

template <typename... Ts>
std::string TypeNames() {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + TypeName<Ts>()), ...);
    return names;
}

}  // namespace Velmo::Common::DI
