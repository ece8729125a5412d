// What one binding declares: the contracts (type + identifier) it answers, and either the class
// the container creates or the existing instance it hands out.
#pragma once

#include "core/di/Injection.h"
#include "core/di/Lifecycle.h"
#include "core/di/TypeName.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Velmo::Common::DI {

class Container;

namespace detail {

// How the container makes, injects, drives and destroys objects of one class.
struct Recipe {
    std::string (*name)();
    void* (*create)();
    void (*destroy)(void*);
    std::span<const Dependency> (*dependencies)();
    void (*inject)(void*, Container&);
    IInitializable* (*initializable)(void*);
    IDisposable* (*disposable)(void*);
};

template <typename C>
const Recipe& RecipeFor() {
    static_assert(std::is_default_constructible_v<C> && !std::is_abstract_v<C>,
                  "bound classes are created with their default constructor");
    static const Recipe recipe{
        &TypeName<C>,
        []() -> void* { return new C(); },
        [](void* object) { delete static_cast<C*>(object); },
        &Injector<C>::Dependencies,
        [](void* object, Container& container) { Injector<C>::Inject(*static_cast<C*>(object), container); },
        [](void* object) -> IInitializable* {
            if constexpr (std::is_base_of_v<IInitializable, C>) return static_cast<C*>(object);
            return nullptr;
        },
        [](void* object) -> IDisposable* {
            if constexpr (std::is_base_of_v<IDisposable, C>) return static_cast<C*>(object);
            return nullptr;
        },
    };
    return recipe;
}

// A type the binding answers; objects are stored as their own class, so each contract carries
// the pointer adjustment from that class to itself.
struct Contract {
    std::type_index type;
    std::string (*name)();
    void* (*fromObject)(void*);
};

template <typename From, typename To>
void* Upcast(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

template <typename C, typename I>
Contract ContractFor() {
    static_assert(std::is_same_v<I, C> || std::is_base_of_v<I, C>,
                  "a class is bound only to interfaces it implements");
    return Contract{typeid(I), &TypeName<I>, &Upcast<C, I>};
}

struct Binding {
    std::vector<Contract> contracts;
    std::string id;
    const Recipe* recipe = nullptr;  // set for classes the container creates
    bool cached = false;             // one instance per asking container instead of one per class
    bool lazy = false;
    void* instance = nullptr;  // set for instance bindings
    std::shared_ptr<void> ownedInstance;
    std::string (*instanceName)() = nullptr;
    std::string (*declaredName)() = nullptr;  // the types named when the binding was declared

    bool Creates() const { return recipe != nullptr; }
    bool IsInstance() const { return instance != nullptr; }
};

}  // namespace detail

}  // namespace Velmo::Common::DI
