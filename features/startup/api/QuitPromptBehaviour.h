// Asks whether to quit when the back key is pressed on the start screen: the quit button ends
// the game (saving as closing the window does), the cancel button or the back key again closes
// the question, and so does leaving the start screen.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ui/viewmanager/IViewChangedStream.h"

class QuitPromptBehaviour final : public Velmo::Engine::Component {
public:
    // The panel holds the question; it starts hidden.
    void Setup(Velmo::Engine::GameObject& panel, Velmo::Engine::Button& quitButton,
               Velmo::Engine::Button& cancelButton);
    // Injected by the scene's container.
    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream);

    // The start screen's back action: asks, or takes the question back.
    void Toggle();
    bool Asking() const;

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    void Show(bool shown);

    Velmo::Engine::GameObject* _panel = nullptr;
    Velmo::Common::Rx::CompositeDisposable _disposable;
};
