// Opens and closes the settings screen's language panel, and names the language in use beside
// the language button. A language taking effect closes the panel, and so does leaving the
// screen, so the screen never reopens behind a stale panel. While open, the panel takes the back
// key before the screen: back closes the panel and stays in the settings.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

class LanguageChoiceBehaviour final : public Velmo::Engine::Component {
public:
    // The panel opens on the language button, closes on its close button; the value label names
    // the language in use.
    void Setup(Velmo::Engine::GameObject& panel, Velmo::Engine::Label& value,
               Velmo::Engine::Button& languageButton, Velmo::Engine::Button& closeButton);
    // Injected by the scene's container.
    void Init(Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              Velmo::ViewManager::IViewChangedStream& viewChangedStream);

protected:
    void OnDestroy() override {
        _disposable.Dispose();
        _backKey.Disconnect();
    }

private:
    void Show(bool shown);

    Velmo::Engine::GameObject* _panel = nullptr;
    Velmo::Engine::Label* _value = nullptr;
    Velmo::Common::Rx::CompositeDisposable _disposable;
    Velmo::Engine::ScopedConnection _backKey;
};
