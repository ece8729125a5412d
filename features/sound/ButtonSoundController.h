// Gives every button of the scene its click sound, at the press, before any animation it plays.
#pragma once

#include "core/streams/BaseController.h"

#include <vector>

namespace Velmo::Engine {
class Button;
}

class SoundManager;
struct ButtonSoundsData;

class ButtonSoundController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(ButtonSoundsData& buttons);
    void Initialize() override;

private:
    void SoundOnClick(const std::vector<Velmo::Engine::Button*>& buttons, void (SoundManager::*play)());

    ButtonSoundsData* _buttons = nullptr;
};
