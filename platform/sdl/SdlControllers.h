// The game controllers the player plays with, opened as they are plugged in and closed as they
// are pulled out; their buttons and sticks reach the game through the event translator. With no
// controller connected SDL does not poll, so the idle loop still sleeps.
#pragma once

#include <SDL.h>

#include <map>

namespace Velmo::Sdl {

class SdlControllers {
public:
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // Opens or closes a controller on its plug event; other events are left alone.
    void Handle(const SDL_Event& event);
    std::size_t Count() const { return _open.size(); }

private:
    bool _ready = false;
    std::map<SDL_JoystickID, SDL_GameController*> _open;
};

}  // namespace Velmo::Sdl
