/*
 * Takes text from the field, or from the clipboard when the field is empty, and tries to decode it
 * as a level code. The button's click and the field's submit signal both end in the same Play(),
 * so they behave alike. A failure writes a message to the status label; a success clears label and
 * field, then opens the board. Setup must run before Start, which does the connecting.
 */
#include "features/levelcode/api/PlayCodeBehaviour.h"

#include "engine/log/Log.h"
#include "game/levels/LevelCode.h"
#include "ui/widgets/ButtonClickStream.h"

#include <string>

using Velmo::Common::LevelDesign::LevelCode;

namespace {

// Enough of what the clipboard held to recognise it, never a whole pasted message.
constexpr std::size_t ShownLength = 24;

}  // namespace

void PlayCodeBehaviour::Setup(Velmo::Engine::Button& button, Velmo::ViewManager::TextFieldBehaviour& field,
                              Velmo::Engine::Label& status, Velmo::Platform::IClipboard& clipboard,
                              PracticeRequest& practice, Velmo::Engine::Localization& localization) {
    _button = &button;
    _field = &field;
    _status = &status;
    _clipboard = &clipboard;
    _practice = &practice;
    _localization = &localization;
}

void PlayCodeBehaviour::Start() {
    // Without a prior Setup the component connects nothing.
    if (_button == nullptr) return;
    _subscriptions.Add(
        Velmo::ViewManager::ClickEventsOf(*_button).Subscribe([this](Velmo::Common::Rx::Unit) { Play(); }));
    _submitted = _field->submitted.Connect([this] { Play(); });
}

void PlayCodeBehaviour::OnDestroy() {
    _subscriptions.Dispose();
    _submitted.Disconnect();
}

void PlayCodeBehaviour::Play() {
    _field->EndEditing();
    const bool typed = !_field->Text().empty();
    const std::string text = typed ? _field->Text() : _clipboard->Text();
    const auto decoded = LevelCode::Decode(text);
    if (!decoded.data) {
        Velmo::Engine::Log::Warning("{} no level code: {}", typed ? "The field holds" : "The clipboard holds",
                                    decoded.error);
        std::string shown = text.substr(0, ShownLength);
        // One space replaces each control byte, so "ab\ncd" shows as "ab cd". The cast matters
        // where char is signed: bytes from 0x80 up, as in UTF-8 letters, would count as negative
        // and be blanked too.
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        // Plain: a pasted text's tags are shown, not drawn.
        _status->SetPlainText(text.empty() ? _localization->GetTranslation("Practice/EmptyClipboard")
                                           : _localization->Format("Practice/NotACode", shown));
        return;
    }
    _status->SetPlainText("");
    _field->SetText("");
    _practice->Open(*decoded.data);
}
