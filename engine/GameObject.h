// A node of the scene tree: a name, an active flag, the children it owns and the components that
// give it behaviour. Objects are made by their scene or their parent and die with them.
#pragma once

#include "engine/Component.h"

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

class GameObject {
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
    template <typename T>
    T* GetComponent() {
        for (auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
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

    template <typename T>
    void CollectComponents(std::vector<T*>& found) {
        for (auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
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
    std::vector<std::unique_ptr<Component>> _components;
    Owned _children;
};

}  // namespace Velmo::Engine
