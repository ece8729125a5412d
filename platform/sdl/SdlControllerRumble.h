// The vibration of connected game controllers: each pattern is played as a short rumble on every
// controller that can rumble. Only opened when one is connected at start: the joystick subsystem
// makes SDL wake on its own, so without such a controller it is closed again at once.
#pragma once

#include "game/feedback/IHaptics.h"

#include <memory>
#include <vector>

struct _SDL_Joystick;

namespace Velmo::Sdl {

class SdlControllerRumble final : public IHaptics {
public:
    // The rumble of the controllers connected now; none when no controller can rumble.
    static std::shared_ptr<SdlControllerRumble> Open();
    ~SdlControllerRumble() override;
    SdlControllerRumble(const SdlControllerRumble&) = delete;
    SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

    bool IsSupported() const override { return true; }
    void Play(HapticKind kind) override;

    // Low- and high-frequency motor strengths (0 to 65535) and length of a pattern's rumble.
    struct Rumble {
        unsigned short low;
        unsigned short high;
        unsigned int milliseconds;
    };
    static Rumble Of(HapticKind kind);

private:
    explicit SdlControllerRumble(std::vector<_SDL_Joystick*> joysticks) : _joysticks(std::move(joysticks)) {}

    std::vector<_SDL_Joystick*> _joysticks;
};

}  // namespace Velmo::Sdl
