/*
 * Turns declared bindings into live objects in two phases: bindings pile up while the state is
 * Installing, then Build indexes them by type and id, checks the wiring and makes the objects.
 * Requests go from ResolveDependency through Find, which picks the nearest container with a match,
 * to ObjectFor, which reuses or creates the object. Create appends to _created, and that list's
 * order drives injection, initialisation and, reversed, disposal. Init calls can re-enter the
 * container and make more objects, so the code holds indexes into _created instead of references.
 */
#include "core/di/Container.h"

#include <fmt/format.h>

#include <functional>

namespace Velmo::Common::DI {

namespace {

std::string Describe(const Dependency& dependency) {
    if (dependency.id.empty()) return dependency.typeName();
    return fmt::format("{} with id \"{}\"", dependency.typeName(), dependency.id);
}

std::string RequiredBy(std::string (*requiredBy)()) {
    return requiredBy ? fmt::format(", required by {}::Init", requiredBy()) : std::string();
}

// Reads the recipe when there is no instance, so it relies on CheckComplete having refused
// bindings that have neither.
std::string TargetName(const detail::Binding& binding) {
    return binding.IsInstance() ? "instance of " + binding.instanceName() : binding.recipe->name();
}

}  // namespace

std::size_t Container::KeyHash::operator()(const Key& key) const {
    return std::hash<std::type_index>{}(key.type) * 31 + std::hash<std::string>{}(key.id);
}

Container::Container() = default;

Container::Container(Container* parent) : _parent(parent) {}

// Dispose comes first so that disposables run while their dependencies still exist. Children are
// destroyed before this container's objects because theirs may refer to them.
Container::~Container() {
    Dispose();
    while (!_children.empty()) _children.pop_back();
    while (!_created.empty()) {
        _created.back().recipe->destroy(_created.back().object);
        _created.pop_back();
    }
}

detail::Binding& Container::AddBinding() {
    if (_state != State::Installing) throw BindingError("Bindings are closed once the container is built");
    // Each binding has its own allocation, so its address survives growth of the vector; builders,
    // the index and _cached all hold on to that address.
    _bindings.push_back(std::make_unique<detail::Binding>());
    return *_bindings.back();
}

void Container::Install(IInstaller& installer) {
    if (_state != State::Installing) throw BindingError("Installers run before the container is built");
    installer.InstallBindings(*this);
}

Container& Container::CreateChild() {
    if (_state == State::Disposed) throw BindingError("A disposed container cannot have children");
    _children.push_back(std::unique_ptr<Container>(new Container(this)));
    return *_children.back();
}

// The checks run while the state is still Installing, so a Build they reject creates nothing and
// can be repeated after more bindings are added.
void Container::Build() {
    if (_state != State::Installing) throw BindingError("The container is already built");
    if (_parent && _parent->_state != State::Built)
        throw BindingError("Build the parent container before its child");
    CheckComplete();
    // Find reads the index, so this must precede the dependency checks.
    IndexBindings();
    std::vector<std::string> errors;
    std::set<const detail::Recipe*> visited;
    for (const auto& binding : _bindings) {
        // A lazy cached binding is made by whichever container asks; it is checked from there.
        if (binding->cached && binding->lazy) continue;
        if (binding->Creates() && visited.insert(binding->recipe).second)
            CheckDependencies(binding->recipe->dependencies(), binding->recipe->name, errors, visited);
    }
    if (!errors.empty()) throw BindingError(fmt::format("{}", fmt::join(errors, "\n")));

    _state = State::Building;
    // Objects are only constructed here, not injected. Several bindings of one single class reach
    // the same object through _singles.
    for (const auto& binding : _bindings) {
        if (!binding->Creates() || binding->lazy) continue;
        if (binding->cached) {
            CachedObject(*binding, false);
        } else {
            SingleObject(*binding->recipe, false);
        }
    }
    // Everything eager exists before the first Init, so objects may refer to each other.
    for (std::size_t i = 0; i < _created.size(); ++i) {
        if (!_created[i].injected) InjectCreated(i);
    }
    // The size is read again on each pass because Initialize may create lazy objects. With eager A
    // and B, where A's Init asks for lazy L, _created becomes A, B, L: L is injected during A's
    // Init, skipped by the loop above, and initialised here after B.
    for (std::size_t i = 0; i < _created.size(); ++i) InitializeCreated(i);
    _state = State::Built;
}

void Container::Dispose() {
    if (_state == State::Disposed) return;
    // Set before any callback, so a nested Dispose returns at once and a resolve from a disposable
    // throws instead of growing _created during the loop below.
    _state = State::Disposed;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) (*child)->Dispose();
    for (auto created = _created.rbegin(); created != _created.rend(); ++created) {
        if (auto* disposable = created->recipe->disposable(created->object)) disposable->Dispose();
    }
}

// Works during Building as well as Built, since Init parameters are resolved in the middle of
// Build.
void* Container::ResolveDependency(const Dependency& dependency) {
    if (_state == State::Installing) throw BindingError("The container is not built yet");
    if (_state == State::Disposed) throw BindingError("The container is disposed");
    auto lookup = Find(dependency);
    if (lookup.matches.empty()) {
        if (!dependency.required) return nullptr;
        throw BindingError("Missing binding for " + Describe(dependency));
    }
    // Being optional excuses a missing binding but not an ambiguous one.
    if (lookup.matches.size() > 1) {
        std::vector<std::string> names;
        for (const auto& match : lookup.matches) names.push_back(TargetName(*match.binding));
        throw BindingError(fmt::format("Ambiguous binding for {}: {} are all bound to it in one context",
                                       Describe(dependency), fmt::join(names, ", ")));
    }
    const auto& match = lookup.matches.front();
    // The stored pointer is to the object's own class; fromObject adjusts it to the requested
    // type, which the caller's cast from void* depends on.
    return match.contract->fromObject(ObjectFor(*match.binding, *lookup.owner));
}

void Container::RequireBuilt(std::string_view operation) const {
    if (_state != State::Built) throw BindingError(fmt::format("{} needs a built container", operation));
}

void Container::CheckComplete() const {
    for (const auto& binding : _bindings) {
        if (!binding->Creates() && !binding->IsInstance())
            throw BindingError(
                fmt::format("Bind<{}>() has neither a class (To) nor an instance (FromInstance)",
                            binding->declaredName()));
    }
}

void Container::IndexBindings() {
    // Clearing drops entries from an earlier Build that failed its checks. Matches point into each
    // binding's contracts and keys copy its id, so neither may change after indexing.
    _index.clear();
    for (const auto& binding : _bindings) {
        for (const auto& contract : binding->contracts) {
            _index[Key{contract.type, binding->id}].push_back(Match{binding.get(), &contract});
        }
    }
}

void Container::Check(std::span<const Dependency> dependencies, std::string (*requiredBy)()) {
    std::vector<std::string> errors;
    std::set<const detail::Recipe*> visited;
    CheckDependencies(dependencies, requiredBy, errors, visited);
    if (!errors.empty()) throw BindingError(fmt::format("{}", fmt::join(errors, "\n")));
}

void Container::CheckDependencies(std::span<const Dependency> dependencies, std::string (*requiredBy)(),
                                  std::vector<std::string>& errors,
                                  std::set<const detail::Recipe*>& visited) {
    for (const auto& dependency : dependencies) {
        auto lookup = Find(dependency);
        if (lookup.matches.empty()) {
            if (dependency.required)
                errors.push_back("Missing binding for " + Describe(dependency) + RequiredBy(requiredBy));
            continue;
        }
        if (lookup.matches.size() > 1) {
            std::vector<std::string> names;
            for (const auto& match : lookup.matches) names.push_back(TargetName(*match.binding));
            errors.push_back(fmt::format("Ambiguous binding for {}{}: {} are all bound to it in one context",
                                         Describe(dependency), RequiredBy(requiredBy),
                                         fmt::join(names, ", ")));
            continue;
        }
        // A parent's cached binding is created here, so its own parameters resolve from here too.
        const auto& binding = *lookup.matches.front().binding;
        // The container's own bindings are not followed: Build walks them itself, except lazy
        // cached ones, which CachedObject checks on creation. The visited set ends cycles and
        // avoids repeated errors.
        if (binding.cached && lookup.owner != this && visited.insert(binding.recipe).second)
            CheckDependencies(binding.recipe->dependencies(), binding.recipe->name, errors, visited);
    }
}

// The nearest container that has the key wins outright, so a child's binding hides its parent's
// and ambiguity arises only within one container. An empty id is a key like any other and does not
// match bindings that have an id.
Container::Lookup Container::Find(const Dependency& dependency) {
    const Key key{dependency.type, std::string(dependency.id)};
    for (auto* container = this; container; container = container->_parent) {
        auto found = container->_index.find(key);
        if (found == container->_index.end()) continue;
        Lookup lookup{container, {}};
        std::set<const void*> targets;
        for (const auto& match : found->second) {
            // Two single bindings of Stream to IStream share a recipe and count once; make one of
            // them cached and its target becomes the binding itself, giving two matches.
            if (targets.insert(Target(match)).second) lookup.matches.push_back(match);
        }
        return lookup;
    }
    return {};
}

// Bindings that end at the same object are one binding: single bindings of one class share it.
const void* Container::Target(const Match& match) {
    const auto& binding = *match.binding;
    if (binding.IsInstance()) return binding.instance;
    if (binding.cached) return &binding;
    return binding.recipe;
}

// A cached object is made and kept by the asking container, a single one by the container that
// declares it, so a parent's single never sees a child's bindings.
void* Container::ObjectFor(const detail::Binding& binding, Container& owner) {
    if (binding.IsInstance()) return binding.instance;
    if (binding.cached) return CachedObject(binding, true);
    return owner.SingleObject(*binding.recipe, true);
}

void* Container::SingleObject(const detail::Recipe& recipe, bool injectNow) {
    if (auto found = _singles.find(&recipe); found != _singles.end()) return found->second;
    const auto index = Create(recipe);
    // Registered before injection so that a cyclic request finds this object, possibly before its
    // Init has finished, instead of creating another.
    _singles[&recipe] = _created[index].object;
    if (injectNow) InjectCreated(index);
    return _created[index].object;
}

void* Container::CachedObject(const detail::Binding& binding, bool injectNow) {
    if (auto found = _cached.find(&binding); found != _cached.end()) return found->second;
    // Checked before Create, so a missing dependency leaves no half-wired object behind. Build
    // passes false because it has already checked.
    if (injectNow) Check(binding.recipe->dependencies(), binding.recipe->name);
    const auto index = Create(*binding.recipe);
    _cached[&binding] = _created[index].object;
    if (injectNow) InjectCreated(index);
    return _created[index].object;
}

std::size_t Container::Create(const detail::Recipe& recipe) {
    // The guard destroys the object if push_back throws; ownership passes to _created once the
    // entry is stored.
    std::unique_ptr<void, void (*)(void*)> object(recipe.create(), recipe.destroy);
    _created.push_back(Created{object.get(), &recipe, false, false});
    object.release();
    return _created.size() - 1;
}

// The object is registered before its Init runs, so a cycle through lazy bindings ends here.
void Container::InjectCreated(std::size_t index) {
    _created[index].injected = true;
    // A copy, because inject may create objects and reallocate _created.
    const auto created = _created[index];
    created.recipe->inject(created.object, *this);
    // During Building this is left to Build's last loop. Once Built, it happens at once: if lazy A
    // and B need each other and A is requested, B is initialised while A's Init is still running.
    if (_state == State::Built) InitializeCreated(index);
}

void Container::InitializeCreated(std::size_t index) {
    if (_created[index].initialized) return;
    _created[index].initialized = true;
    // Copied for the same reason: Initialize may resolve lazy objects.
    const auto created = _created[index];
    if (auto* initializable = created.recipe->initializable(created.object)) initializable->Initialize();
}

}  // namespace Velmo::Common::DI
