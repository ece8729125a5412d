/*
 * Ties the loading scene's index and name to a callback that builds it anew, with a temporary
 * builder, on each load.
 */
#include "app/scenes/loading/Startup.h"

#include "app/scenes/loading/LoadingSceneBuilder.h"

#include <string>

void RegisterLoadingScene(Velmo::Engine::SceneManager& scenes, StartupServices& services) {
    scenes.Register(LoadingSceneBuilder::LoadingSceneIndex, std::string(LoadingSceneBuilder::SceneName),
                    [&services](Velmo::Engine::Scene& scene) { LoadingSceneBuilder(services).Build(scene); });
}
