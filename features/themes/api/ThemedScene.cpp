/*
 * Walks the scene's root objects and has the container inject each themed component found under
 * them. The container must already be able to supply the theme stream that ThemedBehaviour::Init
 * takes.
 */
#include "features/themes/api/ThemedScene.h"

#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

int ThemedScene::InjectAll(Engine::Scene& scene, Common::DI::Container& container) {
    int injected = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (ThemedBehaviour* themed : scene.Root(i).GetComponentsInChildren<ThemedBehaviour>(true)) {
            container.Inject(*themed);
            ++injected;
        }
    }
    return injected;
}

}  // namespace Velmo::Theme
