/*
 * Registers a callback rather than a built scene: each load makes a fresh LoadingSceneBuilder over
 * `services`, which is captured by reference.
 */
#include "core/startup/Startup.h"

#include "core/startup/LoadingSceneBuilder.h"

#include <string>

void RegisterLoadingScene(Velmo::Engine::SceneManager& scenes, StartupServices& services) {
    scenes.Register(LoadingSceneBuilder::LoadingSceneIndex, std::string(LoadingSceneBuilder::SceneName),
                    [&services](Velmo::Engine::Scene& scene) { LoadingSceneBuilder(services).Build(scene); });
}
