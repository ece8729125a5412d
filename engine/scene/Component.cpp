/*
 * Turns changes in an object's state into hook calls. Sync compares what the component should be
 * with the flags recording what its hooks have been told, and calls only the hooks that are due.
 * The scene's frame passes use the query methods to choose components for Start, updates and
 * routines, and teardown runs disable before destroy.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Velmo::Engine {

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before the component is attached there is no owner to ask; Attach syncs it later.
    if (_owner) Sync();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && Owner().ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Owner().ActiveInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive", Owner().Path());
        return RoutineRunner::Refuse(std::move(routine));
    }
    // The runner is created on first use, so components without routines carry only a null
    // pointer.
    if (!_routines) _routines = std::make_unique<RoutineRunner>(Owner().GetScene().Loop().GetScheduler());
    return _routines->Start(std::move(routine));
}

void Component::StopAllRoutines() {
    if (_routines) _routines->StopAll();
}

void Component::Sync() {
    if (!_awoken && Owner().ActiveInHierarchy() && !Owner().GetScene().IsLoading()) {
        // Flags are set before their hooks, here and below, so a hook that triggers another Sync
        // does not run twice.
        _awoken = true;
        Awake();
    }
    // Read again: each hook may have changed the object or the component.
    const bool live = _awoken && _enabled && Owner().ActiveInHierarchy();
    if (live && !_live) {
        _live = true;
        OnEnable();
    } else if (!live && _live) {
        _live = false;
        OnDisable();
    }
    if (!Owner().ActiveInHierarchy()) StopAllRoutines();
}

bool Component::InPassOf(const Scene& scene) const {
    // Leaves out a component whose object a hook moved to another scene or marked for destruction
    // during the pass.
    return &Owner().GetScene() == &scene && !Owner().IsDestroying();
}

bool Component::WaitsToStart(const Scene& scene) const {
    return _live && !_started && InPassOf(scene);
}

bool Component::Ticks(const Scene& scene) const {
    return _live && _started && InPassOf(scene);
}

bool Component::HasRoutinesToRun(const Scene& scene) const {
    return _routines && !_routines->Empty() && Owner().ActiveInHierarchy() && InPassOf(scene);
}

bool Component::NeedsFrame() const {
    // A live component that has not started needs a frame for its Start, even if it wants none
    // afterwards.
    return (_live && (!_started || WantsFrames())) || (_routines && !_routines->Empty());
}

void Component::RunStart() {
    _started = true;
    Start();
}

void Component::TickRoutines() {
    // Needs an existing runner, which HasRoutinesToRun checks.
    _routines->Tick();
}

void Component::TearDownDisable() {
    if (_live) {
        _live = false;
        OnDisable();
    }
    StopAllRoutines();
}

void Component::TearDownDestroy() {
    // A component that never awoke gets no OnDestroy.
    if (!_awoken || _destroyed) return;
    _destroyed = true;
    OnDestroy();
}

}  // namespace Velmo::Engine
