// How an object's Init method is read and called: each parameter type names a binding
// (reference = required, pointer = optional, value = copy, di::Id = identified), and the
// container resolves them left to right.
#pragma once

#include "core/di/Id.h"
#include "core/di/TypeName.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Velmo::Common::DI {

// One parameter of an Init method: the bound type and identifier it asks for.
struct Dependency {
    std::type_index type;
    std::string_view id;
    bool required;
    std::string (*typeName)();
};

namespace detail {

template <typename T>
struct IsId : std::false_type {};
template <FixedString N, typename T>
struct IsId<Id<N, T>> : std::true_type {};

template <typename P>
struct Param {
    static_assert(!std::is_rvalue_reference_v<P>,
                  "Init parameters are references, pointers, values or di::Id");
    using Type = std::remove_cv_t<P>;
    static constexpr std::string_view id{};
    static constexpr bool required = true;
    static P From(void* object) { return *static_cast<Type*>(object); }
};

template <typename T>
struct Param<T&> {
    static_assert(!IsId<std::remove_cv_t<T>>::value, "take di::Id parameters by value");
    using Type = std::remove_cv_t<T>;
    static constexpr std::string_view id{};
    static constexpr bool required = true;
    static T& From(void* object) { return *static_cast<Type*>(object); }
};

template <typename T>
struct Param<T*> {
    using Type = std::remove_cv_t<T>;
    static constexpr std::string_view id{};
    static constexpr bool required = false;
    static T* From(void* object) { return static_cast<Type*>(object); }
};

template <FixedString N, typename T>
struct Param<Id<N, T>> : Param<T> {
    static constexpr std::string_view id = N.View();
    static Id<N, T> From(void* object) { return Id<N, T>{Param<T>::From(object)}; }
};

template <typename F>
struct InitSignature;
template <typename R, typename B, typename... A>
struct InitSignature<R (B::*)(A...)> {
    using Args = std::tuple<A...>;
};
template <typename R, typename B, typename... A>
struct InitSignature<R (B::*)(A...) noexcept> {
    using Args = std::tuple<A...>;
};

// A class has at most one Init; an overloaded or templated Init is not seen.
template <typename T>
concept HasInit = requires {
    &T::Init;
};

template <typename T>
struct InitArgs {
    using Type = std::tuple<>;
};
template <HasInit T>
struct InitArgs<T> {
    using Type = typename InitSignature<decltype(&T::Init)>::Args;
};

template <typename T, typename Args = typename InitArgs<T>::Type>
struct Injector;

template <typename T, typename... A>
struct Injector<T, std::tuple<A...>> {
    static std::span<const Dependency> Dependencies() {
        static const std::array<Dependency, sizeof...(A)> dependencies{
            Dependency{typeid(typename Param<A>::Type), Param<A>::id, Param<A>::required,
                       &TypeName<typename Param<A>::Type>}...};
        return dependencies;
    }

    // Resolver: anything with `void* ResolveDependency(const Dependency&)` (the container).
    template <typename Resolver>
    static void Inject(T& object, Resolver& resolver) {
        if constexpr (HasInit<T>) Call(object, resolver, std::index_sequence_for<A...>{});
    }

private:
    template <typename Resolver, std::size_t... I>
    static void Call(T& object, [[maybe_unused]] Resolver& resolver, std::index_sequence<I...>) {
        [[maybe_unused]] const auto dependencies = Dependencies();
        // Braced initialisation resolves the parameters left to right.
        std::tuple<A...> args{Param<A>::From(resolver.ResolveDependency(dependencies[I]))...};
        std::apply([&object](auto&&... arg) { object.Init(std::forward<decltype(arg)>(arg)...); },
                   std::move(args));
    }
};

}  // namespace detail

}  // namespace Velmo::Common::DI
