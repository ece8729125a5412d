// The fluent tail of a binding: identifier, scope and creation time, read in installers as
// `c.Bind<IStream>().To<Stream>().AsSingle().Lazy();`.
#pragma once

#include "core/di/Binding.h"

#include <string>
#include <utility>

namespace Velmo::Common::DI {

// For classes the container creates. Scope defaults to single, creation to eager.
class BindingBuilder {
public:
    explicit BindingBuilder(detail::Binding& binding) : _binding(binding) {}

    BindingBuilder& WithId(std::string id) {
        _binding.id = std::move(id);
        return *this;
    }
    // One instance per class and container, shared by every binding of that class.
    BindingBuilder& AsSingle() {
        _binding.cached = false;
        return *this;
    }
    // One instance of this binding per container that asks for it (a child context asking
    // gets its own, injected from the child).
    BindingBuilder& AsCached() {
        _binding.cached = true;
        return *this;
    }
    // Created on first request instead of when the container is built.
    BindingBuilder& Lazy() {
        _binding.lazy = true;
        return *this;
    }
    BindingBuilder& NonLazy() {
        _binding.lazy = false;
        return *this;
    }

protected:
    detail::Binding& _binding;
};

class InstanceBindingBuilder {
public:
    explicit InstanceBindingBuilder(detail::Binding& binding) : _binding(binding) {}

    InstanceBindingBuilder& WithId(std::string id) {
        _binding.id = std::move(id);
        return *this;
    }

private:
    detail::Binding& _binding;
};

// `Bind<I...>()`: names the contracts first, then the class (To) or the instance (FromInstance).
// With a single concrete class and no To, the class is bound to itself.
template <typename... Is>
class ContractBindingBuilder : public BindingBuilder {
public:
    using BindingBuilder::BindingBuilder;

    ContractBindingBuilder& WithId(std::string id) {
        BindingBuilder::WithId(std::move(id));
        return *this;
    }

    template <typename C>
    BindingBuilder& To() {
        _binding.contracts = {detail::ContractFor<C, Is>()...};
        _binding.recipe = &detail::RecipeFor<C>();
        return *this;
    }

    template <typename T>
    InstanceBindingBuilder FromInstance(T& instance) {
        static_assert(!std::is_const_v<T>, "bind a copy of const data: FromInstance takes the object itself");
        _binding.contracts = {detail::ContractFor<T, Is>()...};
        _binding.recipe = nullptr;
        _binding.instance = &instance;
        _binding.instanceName = &TypeName<T>;
        return InstanceBindingBuilder(_binding);
    }
};

}  // namespace Velmo::Common::DI
