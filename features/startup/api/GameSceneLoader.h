// Loads the game scene behind the loading screen. The game's builder is a list of steps; loaded
// through LoadAsync, one step runs per frame into a scene that is not yet active (its objects wait,
// unwoken), the progress after each step is reported, and then, once the caller is ready for it,
// the built scene replaces the active one. Loaded directly by the scene manager, the steps run all at once.
// Main thread only; the loader must outlive the scene manager's loads of the game scene.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameSceneLoader {
public:
    using Step = std::function<void(Velmo::Engine::Scene& scene)>;
    static constexpr int GameSceneIndex = 1;

    explicit GameSceneLoader(Velmo::Engine::SceneManager& scenes);
    ~GameSceneLoader();
    GameSceneLoader(const GameSceneLoader&) = delete;
    GameSceneLoader& operator=(const GameSceneLoader&) = delete;

    // Registers the game scene under GameSceneIndex.
    void Register(std::string name, std::vector<Step> steps);

    // 0 at once, then the share of steps done after each one (1 after the last); the built scene
    // replaces the active one at the first value of `handOver` after the last step, and the load
    // completes once the game scene is active. Without registered steps it loads GameSceneIndex
    // as registered by someone else at once, reporting 0 and then 1 when it is active. Disposing
    // before the hand-over stops the build and drops what was built.
    Velmo::Common::Rx::Observable<float> LoadAsync(
        Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> handOver);

private:
    class Build;

    void BuildScene(Velmo::Engine::Scene& scene);

    Velmo::Engine::SceneManager& _scenes;
    std::string _name;
    std::vector<Step> _steps;
    // Built in full and waiting for the scene manager to take its objects.
    std::unique_ptr<Velmo::Engine::Scene> _staged;
};
