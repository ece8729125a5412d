// Asks whether to quit when the back key is pressed on the start screen: the quit button ends
// the game (saving as closing the window does), the cancel button or the back key again closes
// the question, and so does leaving the start screen.
#pragma once

#include "app/scenes/views/QuitPromptView.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "ui/viewmanager/IViewChangedStream.h"

class QuitPromptBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(const QuitPromptView& view);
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
