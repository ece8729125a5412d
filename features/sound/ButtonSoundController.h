// Gives every button of the scene its click sound, at the press, before any animation it plays.
#pragma once

#include "core/streams/BaseController.h"

#include <functional>
#include <vector>

namespace Velmo::Engine {
class Button;
}

struct ButtonSoundsData;

class ButtonSoundController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(ButtonSoundsData& buttons);
    void Initialize() override;

private:
    void SoundOnClick(const std::vector<Velmo::Engine::Button*>& buttons, const std::function<void()>& play);

    ButtonSoundsData* _buttons = nullptr;
};
