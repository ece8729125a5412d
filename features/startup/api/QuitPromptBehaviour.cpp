/*
 * Shows and hides the quit panel, whose own active flag is the only record of whether the question
 * is open. The cancel button, a view change and Toggle all go through Show, and the subscriptions
 * share one composite that ends with the component.
 */
#include "features/startup/api/QuitPromptBehaviour.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;

using Velmo::ViewManager::ClickStreamOf;

void QuitPromptBehaviour::Setup(Velmo::Engine::GameObject& panel, Velmo::Engine::Button& quitButton,
                                Velmo::Engine::Button& cancelButton) {
    _panel = &panel;
    _disposable.Add(ClickStreamOf(cancelButton).Subscribe([this](Rx::Unit) { Show(false); }));
    _disposable.Add(ClickStreamOf(quitButton).Subscribe([](Rx::Unit) {
        Velmo::Engine::Log::Info("Quit asked from the start screen");
        if (Velmo::Engine::InputSystem::HasCurrent()) Velmo::Engine::InputSystem::Current().RequestQuit();
    }));
}

void QuitPromptBehaviour::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    // Any view change hides the panel, whichever view comes in.
    _disposable.Add(
        viewChangedStream.Subscribe([this](const Velmo::ViewManager::ViewChangeData&) { Show(false); }));
}

void QuitPromptBehaviour::Toggle() {
    Show(!Asking());
}

// Before Setup there is no panel, so this is false and Toggle does nothing.
bool QuitPromptBehaviour::Asking() const {
    return _panel != nullptr && _panel->ActiveSelf();
}

void QuitPromptBehaviour::Show(bool shown) {
    if (_panel != nullptr) _panel->SetActive(shown);
}
