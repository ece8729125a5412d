// Base of every behaviour placed on a GameObject. The scene calls the hooks in the usual engine
// order: Awake once, when the object is first active in the hierarchy; OnEnable and OnDisable each
// time the component becomes live (object active and component enabled) or stops being live;
// Start once, in the first frame pass after it became live; then Update, Animate and LateUpdate
// every frame while live; OnDestroy once, at the end of the frame its object was destroyed in.
#pragma once

#include "engine/loop/Routine.h"
#include "engine/loop/RoutineHandle.h"

#include <memory>

namespace Velmo::Engine {

class GameObject;
class RoutineRunner;
class Scene;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Set when the component is added, before its Awake; not usable in the constructor.
    GameObject& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Tied to the object: refused while it is inactive, stopped when it is deactivated or
    // destroyed. Disabling the component alone does not stop its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Runs after routines and before LateUpdate, for components that move visuals over time.
    virtual void Animate(float /*deltaSeconds*/) {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // True while the component needs frames even without input (something moves).
    virtual bool WantsFrames() const { return false; }

private:
    friend class GameObject;
    friend class Scene;

    // Brings the hooks in line with the object's state: Awake, OnEnable or OnDisable as due.
    void Sync();
    bool InPassOf(const Scene& scene) const;
    bool WaitsToStart(const Scene& scene) const;
    bool Ticks(const Scene& scene) const;
    bool HasRoutinesToRun(const Scene& scene) const;
    bool NeedsFrame() const;
    void RunStart();
    void TickRoutines();
    void TearDownDisable();
    void TearDownDestroy();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    std::unique_ptr<RoutineRunner> _routines;
};

}  // namespace Velmo::Engine
