/*
 * Opens a practice board from a level code on the clipboard when the button is clicked. Setup has
 * to come before Start, which subscribes to the clicks; OnDestroy ends the subscription, whose
 * callback holds this component.
 */
#include "app/scenes/game/PlayCodeBehaviour.h"

#include "engine/log/Log.h"
#include "game/levels/LevelCode.h"
#include "ui/widgets/ButtonClickStream.h"

#include <string>

using Velmo::Common::LevelDesign::LevelCode;

namespace {

// Enough of what the clipboard held to recognise it, never a whole pasted message.
constexpr std::size_t ShownLength = 24;

}  // namespace

void PlayCodeBehaviour::Setup(Velmo::Engine::Button& button, Velmo::Engine::Label& status,
                              Velmo::Platform::IClipboard& clipboard, PracticeRequest& practice,
                              Velmo::Engine::Localization& localization) {
    _button = &button;
    _status = &status;
    _clipboard = &clipboard;
    _practice = &practice;
    _localization = &localization;
}

void PlayCodeBehaviour::Start() {
    if (_button == nullptr) return;
    _subscriptions.Add(
        Velmo::ViewManager::ClickEventsOf(*_button).Subscribe([this](Velmo::Common::Rx::Unit) { Play(); }));
}

void PlayCodeBehaviour::OnDestroy() {
    _subscriptions.Dispose();
}

// Text that fails to decode is reported in the status label and opens nothing; a valid code clears
// the earlier message first.
void PlayCodeBehaviour::Play() {
    const std::string text = _clipboard->Text();
    const auto decoded = LevelCode::Decode(text);
    if (!decoded.data) {
        Velmo::Engine::Log::Warning("The clipboard holds no level code: {}", decoded.error);
        std::string shown = text.substr(0, ShownLength);
        for (char& c : shown) {
            // Line breaks and tabs become spaces. Without the cast, a UTF-8 byte such as 0xC3
            // could count as negative and be blanked too.
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        _status->SetText(text.empty() ? _localization->GetTranslation("Practice/EmptyClipboard")
                                      : _localization->Format("Practice/NotACode", shown));
        return;
    }
    _status->SetText("");
    _practice->Open(*decoded.data);
}
