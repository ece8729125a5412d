/*
 * Attaches the click sounds when Initialize runs, with each of the four button groups tied to one
 * SoundManager operation. Only a pointer to the lists is kept, so Init has to come first and the
 * lists must still exist then. The subscriptions are collected in _disposable.
 */
#include "features/sound/ButtonSoundController.h"

#include "core/rx/Rx.h"
#include "features/sound/ButtonSoundsData.h"
#include "features/sound/SoundManager.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;

void ButtonSoundController::Init(ButtonSoundsData& buttons) {
    _buttons = &buttons;
}

void ButtonSoundController::Initialize() {
    SoundOnClick(_buttons->ok, &SoundManager::Ok);
    SoundOnClick(_buttons->back, &SoundManager::Back);
    SoundOnClick(_buttons->play, &SoundManager::Play);
    SoundOnClick(_buttons->settings, &SoundManager::Settings);
}

void ButtonSoundController::SoundOnClick(const std::vector<Velmo::Engine::Button*>& buttons,
                                         void (SoundManager::*play)()) {
    for (Velmo::Engine::Button* button : buttons) {
        // Looks the manager up at each click rather than here, so subscribing works before one
        // exists and a click without one is silent.
        _disposable.Add(Velmo::ViewManager::ClickEventsOf(*button).Subscribe([play](Rx::Unit) {
            if (SoundManager* manager = SoundManager::Instance()) (manager->*play)();
        }));
    }
}
