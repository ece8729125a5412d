// Builds the game scene in code: the views with their view manager, the board with its pooled
// cells and tutorial hand, the board view's hint button and labels; then composes the scene's
// container under the application's from the installers and injects the scene's components.
#pragma once

#include "app/scenes/game/GameServices.h"

namespace Velmo::Engine {
class Scene;
}

// The returned container lives until the scene is destroyed (it is owned by an object of it).
GameScene BuildGameScene(Velmo::Engine::Scene& scene, GameServices& services);
