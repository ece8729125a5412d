// The list of interfaces a class is reachable through when bound with BindInterfacesTo or
// BindInterfacesAndSelfTo: `using Interfaces = di::Interfaces<ILevelCompleteStream>;`.
#pragma once

#include "core/di/DiNamespace.h"

namespace Velmo::Common::DI {

template <typename... Is>
struct Interfaces {};

namespace detail {

// A class that declares no interfaces has none besides the lifecycle ones.
template <typename C>
struct InterfacesOf {
    using Type = Interfaces<>;
};

template <typename C>
requires requires {
    typename C::Interfaces;
}
struct InterfacesOf<C> {
    using Type = typename C::Interfaces;
};

}  // namespace detail

}  // namespace Velmo::Common::DI
