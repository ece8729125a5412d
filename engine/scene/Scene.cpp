/*
 * Drives a scene's objects through one system on the frame loop. A pass gathers the components
 * once, runs them phase by phase, then carries out the destruction and unload requests flagged
 * meanwhile. Teardown runs its hooks under a BusyScope and frees memory only after that scope
 * closes, so pointers gathered for the hooks stay valid while they run.
 */
#include "engine/scene/Scene.h"

#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cassert>

namespace Velmo::Engine {

Scene::Scene(std::string name) : Scene(std::move(name), FrameLoop::Current()) {}

Scene::Scene(std::string name, FrameLoop& loop)
    : _name(std::move(name)),
      _loop(loop),
      _routines(loop.GetScheduler()),
      _alive(std::make_shared<bool>(true)) {
    // The token is tested first, so once the scene is gone the system returns false without
    // touching `this`.
    _loop.AddSystem([this, alive = std::weak_ptr<bool>(_alive)] { return !alive.expired() && RunFrame(); });
}

Scene::~Scene() {
    assert(_busy == 0 && "a scene was destroyed from inside its own hooks");
    // Expires the token before the teardown hooks run, so the loop can no longer enter RunFrame on
    // a scene being destroyed.
    _alive.reset();
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(GameObject::Key{}, *this, nullptr, std::move(name)));
    return *_roots.back();
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "canvas/panel/button" this is "canvas", and that root looks up "panel/button"; without a
    // slash it is the whole path. Among roots of the same name the first wins.
    const std::string_view rootName = path.substr(0, slash);
    auto root = std::find_if(_roots.begin(), _roots.end(),
                             [rootName](const auto& r) { return r->Name() == rootName; });
    if (root == _roots.end()) return nullptr;
    return slash == std::string_view::npos ? root->get() : (*root)->Find(path.substr(slash + 1));
}

void Scene::MoveHere(GameObject& object) {
    if (&object.GetScene() == this && !object.Parent()) return;
    // Only ownership moves, not the object itself, so `object` stays valid below.
    std::unique_ptr<GameObject> owned = object.DetachSelf();
    owned->_parent = nullptr;
    _roots.push_back(std::move(owned));
    object.AssignScene(*this);
    BusyScope busy(*this);
    object.SyncTree();
}

void Scene::FinishLoading() {
    _loading = false;
    BusyScope busy(*this);
    // The hooks may create roots and so reallocate _roots, hence the walk over a copy.
    std::vector<GameObject*> roots;
    for (auto& root : _roots) roots.push_back(root.get());
    for (GameObject* root : roots) root->SyncTree();
}

bool Scene::NeedsFrame() const {
    if (_unloadRequested || _destroyPending || !_routines.Empty()) return true;
    return std::any_of(_roots.begin(), _roots.end(), [](const auto& root) { return root->TreeNeedsFrame(); });
}

bool Scene::RunFrame() {
    {
        BusyScope busy(*this);
        // Components added during the pass are not in it: they start next frame.
        _frameComponents.clear();
        for (auto& root : _roots) root->CollectComponentsOfTree(_frameComponents);
        for (Component* c : _frameComponents) {
            // Each phase tests the component again, because a hook run earlier in the pass may
            // have disabled it or requested its destruction.
            if (c->WaitsToStart(*this)) c->RunStart();
        }
        for (Component* c : _frameComponents) {
            if (c->Ticks(*this)) c->Update();
        }
        _routines.Tick();
        for (Component* c : _frameComponents) {
            if (c->HasRoutinesToRun(*this)) c->TickRoutines();
        }
        const auto delta = static_cast<float>(_loop.GetScheduler().DeltaSeconds());
        for (Component* c : _frameComponents) {
            if (c->Ticks(*this)) c->Animate(delta);
        }
        for (Component* c : _frameComponents) {
            if (c->Ticks(*this)) c->LateUpdate();
        }
        _frameComponents.clear();
    }
    // Comes after the BusyScope has closed, since this step frees objects.
    FinishFrame();
    return NeedsFrame();
}

void Scene::FinishFrame() {
    while (_destroyPending) {
        // Cleared before the teardown, so a request made by one of its hooks sets it again and
        // gets another round in this frame.
        _destroyPending = false;
        DestroyRequested();
    }
    if (_unloadRequested) {
        _unloadRequested = false;
        DestroyAll();
    }
}

void Scene::DestroyRequested() {
    std::vector<GameObject*> doomed;
    for (auto& root : _roots) root->CollectDestroyRequests(doomed);
    TearDown(doomed);
}

void Scene::DestroyAll() {
    _routines.StopAll();
    // Each round takes the roots present at its start; roots created by hooks or destructors
    // meanwhile fall to the next one.
    while (!_roots.empty()) {
        std::vector<GameObject*> doomed;
        for (auto& root : _roots) doomed.push_back(root.get());
        TearDown(doomed);
    }
}

void Scene::TearDown(const std::vector<GameObject*>& doomed) {
    {
        BusyScope busy(*this);
        // Every doomed object is disabled before any is destroyed, as one deactivation would.
        for (GameObject* object : doomed) object->MarkTorn();
        for (GameObject* object : doomed) object->TearDownDisable();
        for (GameObject* object : doomed) object->TearDownDestroy();
    }
    FreeTorn();
}

void Scene::FreeTorn() {
    // Freed outside the tree: component destructors may still create objects in this scene.
    GameObject::Owned graveyard;
    auto collect = [&graveyard](GameObject::Owned& owned, auto& self) -> void {
        for (auto& entry : owned) {
            if (entry->_torn) {
                graveyard.push_back(std::move(entry));
            } else {
                // Only surviving objects are searched further: a torn child leaves its living
                // parent, while the children of a torn object go with it.
                self(entry->_children, self);
            }
        }
        std::erase(owned, nullptr);
    };
    collect(_roots, collect);
    graveyard.clear();
}

}  // namespace Velmo::Engine
