/*
 * Queues a quit event instead of ending the process itself, so Quit returns to its caller and the
 * game closes only when the event is handled.
 */
#include "features/startup/QuitGame.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

using Velmo::Engine::InputEvent;
using Velmo::Engine::InputSystem;

void QuitGame::Quit() {
    if (!InputSystem::HasCurrent()) {
        Velmo::Engine::Log::Warning("Platform does not allow quit {0}", "without input system");
        return;
    }
    InputSystem::Current().Enqueue(InputEvent::Quit());
}
