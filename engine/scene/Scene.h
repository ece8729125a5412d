// A scene: the root objects it owns and the frame pass that drives their components. Each scene
// registers one system on its frame loop that runs, in order: pending Starts, Update, routines,
// Animate, LateUpdate, then the destruction requested during the frame. Main thread only.
#pragma once

#include "engine/loop/RoutineRunner.h"
#include "engine/scene/GameObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class FrameLoop;

class Scene {
public:
    explicit Scene(std::string name = {});
    Scene(std::string name, FrameLoop& loop);
    // Destroys every object at once (OnDisable, then OnDestroy). Not from inside its own hooks.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    FrameLoop& Loop() const { return _loop; }

    GameObject& CreateObject(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const { return *_roots.at(index); }
    // The object at a path of names from a root ("canvas/panel/button"), or null.
    GameObject* Find(std::string_view path) const;
    // Makes `object` a root of this scene, wherever it was.
    void MoveHere(GameObject& object);

    // Routines tied to no component; they live as long as the scene.
    RoutineRunner& Routines() { return _routines; }

    // While loading, objects are built and injected without waking; FinishLoading then runs
    // Awake and OnEnable on every active object, in tree order, as a loaded scene does.
    void BeginLoading() { _loading = true; }
    void FinishLoading();
    bool IsLoading() const { return _loading; }

    // Destroys every object and stops the scene's routines at the end of the current frame pass
    // (or of the next one, when called between frames).
    void Unload() { _unloadRequested = true; }

    // Whether the next frame has work: pending Starts, routines, destruction, or a component
    // that animates.
    bool NeedsFrame() const;

private:
    friend class GameObject;
    friend class SceneManager;

    // Marks the scene as running hooks, during which objects must not be freed.
    class BusyScope {
    public:
        explicit BusyScope(Scene& scene) : _scene(scene) { ++_scene._busy; }
        ~BusyScope() { --_scene._busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Scene& _scene;
    };

    bool RunFrame();
    void FinishFrame();
    void DestroyRequested();
    void DestroyAll();
    void TearDown(const std::vector<GameObject*>& doomed);
    void FreeTorn();

    std::string _name;
    FrameLoop& _loop;
    GameObject::Owned _roots;
    RoutineRunner _routines;
    std::vector<Component*> _frameComponents;
    std::shared_ptr<bool> _alive;
    int _busy = 0;
    bool _loading = false;
    bool _unloadRequested = false;
    bool _destroyPending = false;
};

}  // namespace Velmo::Engine
