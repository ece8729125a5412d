// A node of the scene tree: a name, an active flag, the children it owns and the components that
// give it behaviour. Objects are made by their scene or their parent and die with them; a Ref to
// one reads as null once it is freed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmo::Engine {

class Scene;

class GameObject : public Trackable {
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(Key, Scene& scene, GameObject* parent, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the root down, separated by '/'.
    std::string Path() const;

    Scene& GetScene() const { return *_scene; }
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    GameObject& CreateChild(std::string name);
    // Moves this object under `parent` (its scene's root when null), keeping its own active flag.
    void SetParent(GameObject* parent);
    // Moves this object after its siblings: drawn over them and the first their taps reach.
    void SetAsLastSibling();
    // The descendant at a relative path of child names ("panel/button"), or null.
    GameObject* Find(std::string_view path);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Runs Awake and OnEnable at once when the object is active; Start waits for the next frame pass.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // Components in the order they were added, without building a list (for hot paths).
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }
    // Lookups by type are worked out once per type and remembered until a component is added.
    template <typename T>
    T* GetComponent() {
        const auto& found = Matches<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <typename T>
    std::vector<T*> GetComponents() {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // Calls `visit` on each component of type T, in order, without building a list. Components
    // added meanwhile are not visited.
    template <typename T, typename Visit>
    void ForEachComponent(Visit visit) {
        const std::size_t count = Matches<T>().size();
        for (std::size_t i = 0; i < count; ++i) visit(*static_cast<T*>(Matches<T>()[i]));
    }
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Visit(includeInactive, [&found](GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        Visit(includeInactive, [&found](GameObject& object) {
            object.CollectComponents(found);
            return true;
        });
        return found;
    }

    // Takes effect at the end of the frame: OnDisable, then OnDestroy, on this object and its
    // descendants. Until then they skip Start, Update, routines, Animate and LateUpdate.
    void Destroy();
    // Destroy was called on this object or an ancestor, or it is being torn down.
    bool IsDestroying() const;

private:
    friend class Scene;
    using Owned = std::vector<std::unique_ptr<GameObject>>;

    // The components of one type, as T*. Components are never removed, so the answer for a type
    // holds until the next one is attached; while the object is freed nothing is remembered.
    struct TypeMatches {
        const void* type;
        std::vector<void*> components;
    };
    template <typename T>
    static constexpr char TypeKey = 0;

    template <typename T>
    const std::vector<void*>& Matches() {
        if (_freeing) _typeMatches.clear();
        for (const TypeMatches& matches : _typeMatches) {
            if (matches.type == &TypeKey<T>) return matches.components;
        }
        std::vector<void*> found;
        for (auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(const_cast<void*>(static_cast<const void*>(typed)));
        }
        return _typeMatches.emplace_back(TypeMatches{&TypeKey<T>, std::move(found)}).components;
    }
    template <typename T>
    void CollectComponents(std::vector<T*>& found) {
        for (void* typed : Matches<T>()) found.push_back(static_cast<T*>(typed));
    }
    // Pre-order walk; `visit` returns false to stop it. Returns false when stopped.
    bool Visit(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    void Attach(std::unique_ptr<Component> component);
    void SyncTree();
    std::unique_ptr<GameObject> DetachSelf();
    void AssignScene(Scene& scene);
    bool IsInSubtreeOf(const GameObject& ancestor) const;
    void CollectDestroyRequests(std::vector<GameObject*>& doomed);
    void MarkTorn();
    void TearDownDisable();
    void TearDownDestroy();
    void CollectComponentsOfTree(std::vector<Component*>& all);
    bool TreeNeedsFrame() const;

    Scene* _scene;
    GameObject* _parent;
    std::string _name;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _torn = false;
    bool _freeing = false;
    std::vector<TypeMatches> _typeMatches;
    std::vector<std::unique_ptr<Component>> _components;
    Owned _children;
};

}  // namespace Velmo::Engine
