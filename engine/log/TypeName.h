// Readable C++ type names for logs and errors: "Popups::PopupQueueStream" rather than a mangled
// symbol.
#pragma once

#include <string>
#include <typeinfo>

namespace Velmo::Engine {

std::string Demangle(const char* mangled);

template <typename T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

// The dynamic type of `object` (the most derived class when it is polymorphic).
template <typename T>
std::string TypeNameOf(const T& object) {
    return Demangle(typeid(object).name());
}

}  // namespace Velmo::Engine
