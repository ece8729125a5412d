// The binding container of one context (the application, the game scene or a view): installers
// declare bindings, Build creates every eager object, calls its Init with resolved parameters and
// then every Initialize; Dispose runs in reverse creation order at teardown.
#pragma once

#include "core/di/Binding.h"
#include "core/di/BindingBuilder.h"
#include "core/di/BindingError.h"
#include "core/di/IInstaller.h"
#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/di/Lifecycle.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmo::Common::DI {

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Reachable by its class and by every interface it declares.
    template <typename C>
    BindingBuilder BindInterfacesAndSelfTo() {
        return BindingBuilder(AddCreated<C>(Contracts<C>(typename detail::InterfacesOf<C>::Type{}, true)));
    }
    // Reachable only by the interfaces it declares (a class with none is only driven by its lifecycle).
    template <typename C>
    BindingBuilder BindInterfacesTo() {
        return BindingBuilder(AddCreated<C>(Contracts<C>(typename detail::InterfacesOf<C>::Type{}, false)));
    }
    template <typename... Is>
    ContractBindingBuilder<Is...> Bind() {
        static_assert(sizeof...(Is) > 0, "Bind names at least one type");
        auto& binding = AddBinding();
        binding.declaredName = &TypeNames<Is...>;
        if constexpr (sizeof...(Is) == 1 && (std::is_default_constructible_v<Is> && ...) &&
                      !(std::is_abstract_v<Is> || ...)) {
            ContractBindingBuilder<Is...>(binding).template To<Is...>();
        }
        return ContractBindingBuilder<Is...>(binding);
    }
    // An lvalue is bound by reference and must outlive the container; an rvalue is moved into it.
    template <typename T>
    InstanceBindingBuilder BindInstance(T&& instance) {
        using V = std::remove_cvref_t<T>;
        auto& binding = AddBinding();
        binding.contracts = {detail::ContractFor<V, V>()};
        binding.declaredName = &TypeName<V>;
        binding.instanceName = &TypeName<V>;
        if constexpr (std::is_lvalue_reference_v<T>) {
            static_assert(!std::is_const_v<std::remove_reference_t<T>>,
                          "bind a copy of const data: BindInstance(T(value))");
            binding.instance = &instance;
        } else {
            auto owned = std::make_shared<V>(std::move(instance));
            binding.instance = owned.get();
            binding.ownedInstance = std::move(owned);
        }
        return InstanceBindingBuilder(binding);
    }

    // A sub-installer created and kept by the container.
    template <typename TInstaller, typename... Args>
    TInstaller& Install(Args&&... args) {
        auto installer = std::make_unique<TInstaller>(std::forward<Args>(args)...);
        auto& result = *installer;
        _installers.push_back(std::move(installer));
        Install(static_cast<IInstaller&>(result));
        return result;
    }
    void Install(IInstaller& installer);

    // A context that resolves from itself first, then from this one. Owned by this container and
    // disposed before it.
    Container& CreateChild();

    // Validates every binding (throws BindingError naming each missing or ambiguous one), creates the
    // eager objects, injects them and initialises them.
    void Build();
    void Dispose();
    bool IsBuilt() const { return _state == State::Built; }

    // Calls Init of an object the container does not own (a scene component).
    template <typename T>
    void Inject(T& object) {
        RequireBuilt("Inject");
        Check(detail::Injector<T>::Dependencies(), &TypeName<T>);
        detail::Injector<T>::Inject(object, *this);
    }

    template <typename T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(ResolveDependency(Dependency{typeid(T), id, true, &TypeName<T>}));
    }
    template <typename T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveDependency(Dependency{typeid(T), id, false, &TypeName<T>}));
    }

    // The resolver that injection calls: the object for one Init parameter, or null for an unbound
    // optional one.
    void* ResolveDependency(const Dependency& dependency);

private:
    enum class State { Installing, Building, Built, Disposed };

    struct Key {
        std::type_index type;
        std::string id;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Match {
        const detail::Binding* binding;
        const detail::Contract* contract;
    };
    struct Lookup {
        Container* owner = nullptr;
        std::vector<Match> matches;  // more than one: ambiguous
    };
    struct Created {
        void* object;
        const detail::Recipe* recipe;
        bool injected;
        bool initialized;
    };

    explicit Container(Container* parent);

    template <typename C, typename... Is>
    static std::vector<detail::Contract> Contracts(Interfaces<Is...>, bool withSelf) {
        std::vector<detail::Contract> contracts;
        if (withSelf) contracts.push_back(detail::ContractFor<C, C>());
        (contracts.push_back(detail::ContractFor<C, Is>()), ...);
        return contracts;
    }
    template <typename C>
    detail::Binding& AddCreated(std::vector<detail::Contract> contracts) {
        auto& binding = AddBinding();
        binding.declaredName = &TypeName<C>;
        binding.contracts = std::move(contracts);
        binding.recipe = &detail::RecipeFor<C>();
        return binding;
    }
    detail::Binding& AddBinding();

    void RequireBuilt(std::string_view operation) const;
    void CheckComplete() const;
    void IndexBindings();
    void Check(std::span<const Dependency> dependencies, std::string (*requiredBy)());
    void CheckDependencies(std::span<const Dependency> dependencies, std::string (*requiredBy)(),
                           std::vector<std::string>& errors, std::set<const detail::Recipe*>& visited);
    Lookup Find(const Dependency& dependency);
    static const void* Target(const Match& match);

    void* ObjectFor(const detail::Binding& binding, Container& owner);
    void* SingleObject(const detail::Recipe& recipe, bool injectNow);
    void* CachedObject(const detail::Binding& binding, bool injectNow);
    std::size_t Create(const detail::Recipe& recipe);
    void InjectCreated(std::size_t index);
    void InitializeCreated(std::size_t index);

    Container* _parent = nullptr;
    State _state = State::Installing;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_map<Key, std::vector<Match>, KeyHash> _index;
    std::vector<std::unique_ptr<IInstaller>> _installers;
    std::vector<std::unique_ptr<Container>> _children;
    std::vector<Created> _created;
    std::unordered_map<const detail::Recipe*, void*> _singles;
    std::unordered_map<const detail::Binding*, void*> _cached;
};

}  // namespace Velmo::Common::DI
