// The application's entry into the start-up sequence.
#pragma once

#include "engine/scene/SceneManager.h"
#include "features/startup/api/StartupServices.h"

// Registers the loading scene under its index (0) with the scene manager. `services` must outlive
// every load of it.
void RegisterLoadingScene(Velmo::Engine::SceneManager& scenes, StartupServices& services);
