// Builds the game scene in code, in steps that a load behind the loading screen runs one a frame:
// the views with their view manager and the board view's hint button and labels; the board with
// its pooled cells and tutorial hand; then the scene's container, composed under the
// application's from the installers, which injects the scene's components.
#pragma once

#include "app/scenes/game/GameServices.h"

#include <functional>
#include <vector>

namespace Velmo::Engine {
class Scene;
}

// The steps, to run in order into one scene; the last hands what it built to `built`. Its container
// lives until the scene is destroyed (it is owned by an object of it).
std::vector<std::function<void(Velmo::Engine::Scene&)>> GameSceneSteps(
    GameServices& services, std::function<void(const GameScene&)> built);
