/*
 * Prepares the game scene ahead of its activation by running the registered steps, one per frame,
 * in a staging scene while emitting the share done. The finished staging scene then waits in the
 * loader for the hand-over signal, after which the scene manager is asked for the load and
 * BuildScene moves the staged roots into the real scene. Without steps the load is requested at
 * once and the signal is not awaited. Register has to come before LoadAsync, and the loader has to
 * outlive the subscriptions, as each Build refers to it.
 */
#include "features/startup/api/GameSceneLoader.h"

#include "core/rx/Rx.h"
#include "core/rx/disposables/Disposable.h"
#include "engine/loop/FrameLoop.h"

#include <stdexcept>
#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Engine::Scene;
using Velmo::Engine::SceneLoad;
using Velmo::Engine::Scheduler;

// One load for one subscriber: the steps a frame at a time, then the hand-over to the scene
// manager, then the wait for the game scene to be active.
class GameSceneLoader::Build : public std::enable_shared_from_this<Build> {
public:
    Build(GameSceneLoader& loader, Rx::Observer<float> observer, Rx::Observable<Rx::Unit> handOver)
        : _loader(loader),
          _observer(std::move(observer)),
          _scheduler(loader._scenes.Active().Loop().GetScheduler()),
          _handOver(std::move(handOver)) {}

    void Begin() {
        _observer.OnNext(0);
        if (_loader._steps.empty()) return RequestLoad();
        _staging = std::make_unique<Scene>(_loader._name, _loader._scenes.Active().Loop());
        _staging->BeginLoading();
        Then(&Build::RunStep);
    }

    // The staged scene is dropped only while no load was requested; after that it is left for
    // BuildScene to take.
    void Cancel() {
        _ended = true;
        _scheduler.Cancel(_task);
        _handOverWait.Dispose();
        _staging.reset();
        if (!_load) _loader._staged.reset();
    }

private:
    // The task shares ownership of the build, which therefore lives until the next frame; the flag
    // stops a step from running after the end.
    void Then(void (Build::*next)()) {
        _task = _scheduler.NextFrame([self = shared_from_this(), next] {
            if (!self->_ended) ((*self).*next)();
        });
    }

    void RunStep() {
        const auto& steps = _loader._steps;
        steps[_done](*_staging);
        ++_done;
        _observer.OnNext(static_cast<float>(_done) / static_cast<float>(steps.size()));
        // The subscriber may unsubscribe from within OnNext, which runs Cancel and clears
        // `_staging`; going on would schedule work for an ended build.
        if (_ended) return;
        if (_done < steps.size()) return Then(&Build::RunStep);
        _loader._staged = std::move(_staging);
        WaitForHandOver();
    }

    void WaitForHandOver() {
        // The build owns this subscription, so a strong pointer in the callback would form a cycle
        // and keep both alive.
        std::weak_ptr<Build> weak = shared_from_this();
        _handOverWait = (_handOver | Rx::Take(1)).Subscribe([weak](Rx::Unit) {
            const auto self = weak.lock();
            if (self && !self->_ended && !self->_load) self->RequestLoad();
        });
    }

    void RequestLoad() {
        _load = _loader._scenes.LoadAsync(GameSceneIndex);
        if (!_load) {
            _ended = true;
            _observer.OnError(
                std::make_exception_ptr(std::runtime_error("the game scene is not registered")));
            return;
        }
        Then(&Build::WaitForLoad);
    }

    void WaitForLoad() {
        if (!_load->IsDone()) return Then(&Build::WaitForLoad);
        _ended = true;
        // With steps, the last one already emitted 1 (four steps give 0.25, 0.5, 0.75, 1), so only
        // a load without steps needs a final value.
        if (_loader._steps.empty()) _observer.OnNext(_load->Progress());
        _observer.OnCompleted();
    }

    GameSceneLoader& _loader;
    Rx::Observer<float> _observer;
    Scheduler& _scheduler;
    Scheduler::TaskId _task = 0;
    Rx::Observable<Rx::Unit> _handOver;
    Rx::ScopedDisposable _handOverWait;
    std::unique_ptr<Scene> _staging;
    std::shared_ptr<const SceneLoad> _load;
    std::size_t _done = 0;
    bool _ended = false;
};

GameSceneLoader::GameSceneLoader(Velmo::Engine::SceneManager& scenes) : _scenes(scenes) {}

GameSceneLoader::~GameSceneLoader() = default;

void GameSceneLoader::Register(std::string name, std::vector<Step> steps) {
    // Copied, because the name itself is moved into the scene manager's registration below.
    _name = name;
    _steps = std::move(steps);
    _scenes.Register(GameSceneIndex, std::move(name), [this](Scene& scene) { BuildScene(scene); });
}

Rx::Observable<float> GameSceneLoader::LoadAsync(Rx::Observable<Rx::Unit> handOver) {
    return Rx::Observable<float>::Create([this, handOver](Rx::Observer<float> observer) {
        auto build = std::make_shared<Build>(*this, std::move(observer), handOver);
        build->Begin();
        // The disposable holds the build strongly, which keeps it alive during the hand-over wait,
        // when no task is pending and the callback has only a weak pointer.
        return Rx::Disposable::Create([build] { build->Cancel(); });
    });
}

void GameSceneLoader::BuildScene(Scene& scene) {
    // With nothing staged, all the steps run here in one go.
    if (!_staged) {
        for (const Step& step : _steps) step(scene);
        return;
    }
    // Taking the pointer empties `_staged`, so a later load runs the steps afresh. Each move takes
    // the first root out, until none is left.
    const std::unique_ptr<Scene> staged = std::move(_staged);
    while (staged->RootCount() > 0) scene.MoveHere(staged->Root(0));
}
