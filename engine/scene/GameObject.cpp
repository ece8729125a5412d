/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and
 * destroyed. An object is owned by one list, its parent's children or its scene's roots, and a
 * move takes it out with DetachSelf and appends it to the new list. Changes of parent, active flag
 * or components then bring the component hooks up to date inside a BusyScope. Destroy only sets
 * flags; collecting, marking, disabling and destroying are separate recursive walks.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Velmo::Engine {

GameObject::GameObject(Key, Scene& scene, GameObject* parent, std::string name)
    : _scene(&scene), _parent(parent), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Component and child destructors may still look components up: they get answers from the
    // emptying list, never remembered ones.
    _freeing = true;
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

GameObject& GameObject::CreateChild(std::string name) {
    _children.push_back(std::make_unique<GameObject>(Key{}, *_scene, this, std::move(name)));
    return *_children.back();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    if (parent && parent->IsInSubtreeOf(*this)) {
        Log::Error("Cannot move '{}' under its own descendant '{}'", Path(), parent->Path());
        return;
    }
    // A null parent keeps the object in its present scene, so only a real parent can change it.
    Scene& target = parent ? parent->GetScene() : GetScene();
    // Must come before _parent changes, because DetachSelf finds the owning list through the old
    // parent. The local pointer keeps the object alive in between.
    std::unique_ptr<GameObject> self = DetachSelf();
    _parent = parent;
    (parent ? parent->_children : target._roots).push_back(std::move(self));
    // The whole subtree gets its new scene before SyncTree, so hooks that run there already see
    // it.
    AssignScene(target);
    Scene::BusyScope busy(target);
    SyncTree();
}

void GameObject::SetAsLastSibling() {
    Owned& siblings = _parent ? _parent->_children : _scene->_roots;
    std::unique_ptr<GameObject> self = DetachSelf();
    siblings.push_back(std::move(self));
}

// Each step takes the first child with a matching name and never backtracks to a later namesake.
// For "panel/button" the path shrinks to "button", then to empty; an empty path returns null.
GameObject* GameObject::Find(std::string_view path) {
    GameObject* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto child = std::find_if(at->_children.begin(), at->_children.end(),
                                  [name](const auto& candidate) { return candidate->_name == name; });
        at = child == at->_children.end() ? nullptr : child->get();
    }
    return at == this ? nullptr : at;
}

bool GameObject::ActiveInHierarchy() const {
    return _activeSelf && !_torn && (!_parent || _parent->ActiveInHierarchy());
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent only the flag changes: ActiveInHierarchy stays false until the
    // ancestors are active too.
    _activeSelf = active;
    Scene::BusyScope busy(GetScene());
    SyncTree();
}

void GameObject::Destroy() {
    _destroyRequested = true;
    _scene->_destroyPending = true;
}

bool GameObject::IsDestroying() const {
    for (const GameObject* at = this; at; at = at->_parent) {
        if (at->_destroyRequested || at->_torn) return true;
    }
    return false;
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    // True here means "skipped, carry on": the inactive subtree is left out but its siblings are
    // still visited.
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (auto& child : _children) {
        if (!child->Visit(includeInactive, visit)) return false;
    }
    return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._owner = this;
    _components.push_back(std::move(component));
    // Cleared before Sync, so a lookup made from the new component's Awake already finds it.
    _typeMatches.clear();
    Scene::BusyScope busy(GetScene());
    attached.Sync();
}

void GameObject::SyncTree() {
    // Hooks may add components or move children away; objects are never freed meanwhile.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Sync();
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.push_back(child.get());
    for (GameObject* child : children) {
        // The list was copied before any child hook ran, so a child that has since moved elsewhere
        // is skipped here.
        if (child->_parent == this) child->SyncTree();
    }
}

std::unique_ptr<GameObject> GameObject::DetachSelf() {
    Owned& siblings = _parent ? _parent->_children : _scene->_roots;
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& entry) { return entry.get() == this; });
    assert(at != siblings.end());
    std::unique_ptr<GameObject> self = std::move(*at);
    siblings.erase(at);
    return self;
}

void GameObject::AssignScene(Scene& scene) {
    _scene = &scene;
    // A destroy request made before a move must also be pending in the new scene.
    if (_destroyRequested) scene._destroyPending = true;
    for (auto& child : _children) child->AssignScene(scene);
}

bool GameObject::IsInSubtreeOf(const GameObject& ancestor) const {
    for (const GameObject* at = this; at; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

void GameObject::CollectDestroyRequests(std::vector<GameObject*>& doomed) {
    if (_destroyRequested) {
        doomed.push_back(this);
        // Descendants are torn down with this object, so stopping here keeps them from being
        // listed a second time.
        return;
    }
    for (auto& child : _children) child->CollectDestroyRequests(doomed);
}

void GameObject::MarkTorn() {
    // From here on ActiveInHierarchy is false and IsDestroying true for the object.
    _torn = true;
    for (auto& child : _children) child->MarkTorn();
}

void GameObject::TearDownDisable() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->TearDownDisable();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TearDownDisable();
}

void GameObject::TearDownDestroy() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->TearDownDestroy();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TearDownDestroy();
}

void GameObject::CollectComponentsOfTree(std::vector<Component*>& all) {
    for (auto& component : _components) all.push_back(component.get());
    for (auto& child : _children) child->CollectComponentsOfTree(all);
}

bool GameObject::TreeNeedsFrame() const {
    return std::any_of(_components.begin(), _components.end(),
                       [](const auto& c) { return c->NeedsFrame(); }) ||
           std::any_of(_children.begin(), _children.end(),
                       [](const auto& child) { return child->TreeNeedsFrame(); });
}

}  // namespace Velmo::Engine
