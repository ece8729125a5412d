// The level list's "play a code" row: takes the level code typed or pasted into its field (or,
// with the field left empty, the one on the clipboard, where a friend's message put it) and opens
// its board as a practice level, or says why it cannot. Return in the field plays too.
#pragma once

#include "core/rx/Rx.h"
#include "core/services/IClipboard.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/flow/PracticeRequest.h"
#include "ui/widgets/TextFieldBehaviour.h"

class PlayCodeBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(Velmo::Engine::Button& button, Velmo::ViewManager::TextFieldBehaviour& field,
               Velmo::Engine::Label& status, Velmo::Platform::IClipboard& clipboard,
               PracticeRequest& practice, Velmo::Engine::Localization& localization);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play();

    Velmo::Engine::Button* _button = nullptr;
    Velmo::ViewManager::TextFieldBehaviour* _field = nullptr;
    Velmo::Engine::Label* _status = nullptr;
    Velmo::Platform::IClipboard* _clipboard = nullptr;
    PracticeRequest* _practice = nullptr;
    Velmo::Engine::Localization* _localization = nullptr;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
    Velmo::Engine::ScopedConnection _submitted;
};
