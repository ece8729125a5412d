/*
 * Keeps the connected game controllers open, since SDL sends button and stick events only for
 * opened ones. Handle is fed the SDL events and keeps a map from instance id to open controller,
 * which the destructor closes before it releases the subsystem.
 */
#include "platform/sdl/SdlControllers.h"

#include "engine/log/Log.h"

namespace Velmo::Sdl {

// SDL announces the controllers connected at start as plug events too.
SdlControllers::SdlControllers() {
    _ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_ready) Engine::Log::Info("controllers: no game controller support ({})", SDL_GetError());
}

SdlControllers::~SdlControllers() {
    for (const auto& [id, controller] : _open) SDL_GameControllerClose(controller);
    if (_ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllers::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) return;
        // A plug event carries a device index but an unplug event the instance id, so the map is
        // keyed by the latter.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (_open.contains(id)) {
            // Opening it again only added a reference, which is given back here.
            SDL_GameControllerClose(controller);
            return;
        }
        _open[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        Engine::Log::Info("controllers: {} connected", name != nullptr ? name : "a controller");
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto found = _open.find(event.cdevice.which);
        if (found == _open.end()) return;
        SDL_GameControllerClose(found->second);
        _open.erase(found);
        Engine::Log::Info("controllers: one was pulled out");
    }
}

}  // namespace Velmo::Sdl
