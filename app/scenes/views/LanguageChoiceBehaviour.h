// Opens and closes the settings screen's language panel, and names the language in use beside
// the language button. A language taking effect closes the panel, and so does leaving the
// screen, so the screen never reopens behind a stale panel. While open, the panel takes the back
// key before the screen: back closes the panel and stays in the settings.
#pragma once

#include "app/scenes/views/SettingsView.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

class LanguageChoiceBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(const SettingsView& view);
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
