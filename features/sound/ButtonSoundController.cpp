#include "features/sound/ButtonSoundController.h"

#include "core/rx/Rx.h"
#include "features/sound/ButtonSoundsData.h"
#include "features/sound/SoundManager.h"
#include "ui/widgets/ButtonClickStream.h"

void ButtonSoundController::Init(ButtonSoundsData& buttons) {
    _buttons = &buttons;
}

void ButtonSoundController::Initialize() {
    SoundOnClick(_buttons->ok, [] { SoundManager::Instance()->Ok(); });
    SoundOnClick(_buttons->back, [] { SoundManager::Instance()->Back(); });
    SoundOnClick(_buttons->play, [] { SoundManager::Instance()->Play(); });
    SoundOnClick(_buttons->settings, [] { SoundManager::Instance()->Settings(); });
}

void ButtonSoundController::SoundOnClick(const std::vector<Velmo::Engine::Button*>& buttons,
                                         const std::function<void()>& play) {
    for (Velmo::Engine::Button* button : buttons) {
        _disposable.Add(Velmo::ViewManager::ClickEventsOf(*button).Subscribe([play](Velmo::Common::Rx::Unit) {
            if (SoundManager::Instance() != nullptr) play();
        }));
    }
}
