// The application's entry into the start-up sequence.
#pragma once

#include "core/startup/StartupServices.h"
#include "engine/SceneManager.h"

// Registers the loading scene under its index (0) with the scene manager. `services` must outlive
// every load of it.
void RegisterLoadingScene(Velmo::Engine::SceneManager& scenes, StartupServices& services);
