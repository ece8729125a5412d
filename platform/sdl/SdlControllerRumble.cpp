/*
 * Opens the joysticks that can rumble and keeps them open, so that a pattern becomes one SDL
 * rumble call on each. Open holds on to the joystick subsystem only when it finds such a device;
 * the destructor closes the joysticks and then gives the subsystem back.
 */
#include "platform/sdl/SdlControllerRumble.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace Velmo::Sdl {

std::shared_ptr<SdlControllerRumble> SdlControllerRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        Engine::Log::Info("rumble: no joystick support ({})", SDL_GetError());
        return nullptr;
    }
    std::vector<SDL_Joystick*> joysticks;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (joystick == nullptr) continue;
        if (SDL_JoystickHasRumble(joystick) == SDL_TRUE) {
            Engine::Log::Info("rumble: {}",
                              SDL_JoystickName(joystick) ? SDL_JoystickName(joystick) : "controller");
            joysticks.push_back(joystick);
        } else {
            // Closed here because the destructor closes only the joysticks that were kept.
            SDL_JoystickClose(joystick);
        }
    }
    if (joysticks.empty()) {
        // Balances the SDL_InitSubSystem above, as no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    return std::shared_ptr<SdlControllerRumble>(new SdlControllerRumble(std::move(joysticks)));
}

SdlControllerRumble::~SdlControllerRumble() {
    for (SDL_Joystick* joystick : _joysticks) SDL_JoystickClose(joystick);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

SdlControllerRumble::Rumble SdlControllerRumble::Of(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            // Only the high-frequency motor runs, at 12000 of 65535 (about 18%), for 40 ms.
            return {0, 12000, 40};
        case HapticKind::LightImpact:
            return {8000, 16000, 60};
        case HapticKind::Success:
            return {20000, 30000, 120};
        case HapticKind::MediumImpact:
            return {24000, 24000, 90};
        case HapticKind::Warning:
            return {36000, 20000, 160};
        case HapticKind::Failure:
            return {50000, 30000, 220};
        case HapticKind::HeavyImpact:
            return {60000, 40000, 140};
    }
    // A value without a case above gives a rumble of no strength and no length.
    return {0, 0, 0};
}

// A controller pulled out since start only fails its own call.
void SdlControllerRumble::Play(HapticKind kind) {
    const Rumble rumble = Of(kind);
    for (SDL_Joystick* joystick : _joysticks)
        SDL_JoystickRumble(joystick, rumble.low, rumble.high, rumble.milliseconds);
}

}  // namespace Velmo::Sdl
