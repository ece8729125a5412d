/*
 * Shows or hides the panel in answer to button clicks, view changes, a language taking effect and
 * the back key, all through Show. Setup has to run before Init, because a stream that emits on
 * subscription would use the panel and label pointers at once.
 */
#include "features/preferences/api/LanguageChoiceBehaviour.h"

#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;

using Velmo::ViewManager::ClickStreamOf;

void LanguageChoiceBehaviour::Setup(Velmo::Engine::GameObject& panel, Velmo::Engine::Label& value,
                                    Velmo::Engine::Button& languageButton,
                                    Velmo::Engine::Button& closeButton) {
    _panel = &panel;
    _value = &value;
    _disposable.Add(ClickStreamOf(languageButton).Subscribe([this](Rx::Unit) { Show(true); }));
    _disposable.Add(ClickStreamOf(closeButton).Subscribe([this](Rx::Unit) { Show(false); }));
    // Without a current input system the panel still works by its buttons, and `_backKey` stays
    // unconnected.
    if (!Velmo::Engine::InputSystem::HasCurrent()) return;
    _backKey =
        Velmo::Engine::InputSystem::Current().BackKey().Add(Velmo::Engine::BackKeyLayer::Popup, [this] {
            // False leaves the key press to the layers after this one; true ends it here.
            if (!_panel->ActiveInHierarchy()) return false;
            Show(false);
            return true;
        });
}

void LanguageChoiceBehaviour::Init(
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
    Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    _disposable.Add(
        viewChangedStream.Subscribe([this](const Velmo::ViewManager::ViewChangeData&) { Show(false); }));
    _disposable.Add(userLanguageSelectedStream.Subscribe([this](const std::string& code) {
        // A code that is not found leaves the label as it was, but the panel still closes.
        if (const auto* language = Velmo::Engine::Localization::FindLanguage(code))
            _value->SetText(std::string(language->nativeName));
        Show(false);
    }));
}

void LanguageChoiceBehaviour::Show(bool shown) {
    _panel->SetActive(shown);
}
