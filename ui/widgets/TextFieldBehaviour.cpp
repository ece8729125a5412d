#include "ui/widgets/TextFieldBehaviour.h"

#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/ButtonFocusController.h"

#include <algorithm>
#include <chrono>

namespace Velmo::ViewManager {

using Engine::InputSystem;
using Engine::Key;
using namespace std::chrono_literals;

namespace {

constexpr Engine::Duration RepeatDelay = 500ms;
constexpr Engine::Duration RepeatEvery = 50ms;
constexpr Engine::Duration BlinkEvery = 530ms;

Engine::Duration Now() {
    return Engine::FrameLoop::HasCurrent() ? Engine::FrameLoop::Current().GetScheduler().Now()
                                           : Engine::Duration{};
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The longest start of `text` within `limit` bytes that does not split a character.
std::size_t WholeCharacters(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t end = limit;
    while (end > 0 && IsContinuation(text[end])) --end;
    return end;
}

// `text` when it has at most `count` characters; otherwise an ellipsis and its last ones, `count`
// characters in all.
std::string Tail(const std::string& text, std::size_t count) {
    const auto characters = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
    if (characters <= count) return text;
    std::size_t start = text.size();
    for (std::size_t kept = 0; start > 0 && kept + 1 < count;) {
        --start;
        if (!IsContinuation(text[start])) ++kept;
    }
    return "\u2026" + text.substr(start);
}

}  // namespace

void TextFieldBehaviour::Setup(Settings settings) {
    _settings = std::move(settings);
    Show();
}

void TextFieldBehaviour::Start() {
    if (_settings.button == nullptr) return;
    _click = _settings.button->AddClickListener([this] { BeginEditing(); });
}

void TextFieldBehaviour::SetText(std::string text) {
    _value.clear();
    Insert(text);
}

void TextFieldBehaviour::BeginEditing() {
    if (_editing || !InputSystem::HasCurrent()) return;
    _editing = true;
    InputSystem::Current().BeginTextEntry(this);
    _editStart = Now();
    Show();
}

void TextFieldBehaviour::EndEditing() {
    if (!_editing) return;
    _editing = false;
    if (InputSystem::HasCurrent()) InputSystem::Current().EndTextEntry(this);
    Show();
}

void TextFieldBehaviour::OnDestroy() {
    _click.Disconnect();
    // The labels may be gone already: only the keyboard is given back.
    if (_editing && InputSystem::HasCurrent()) InputSystem::Current().EndTextEntry(this);
    _editing = false;
}

void TextFieldBehaviour::Update() {
    if (!_editing) return;
    if (!Shown()) return EndEditing();
    const InputSystem& input = InputSystem::Current();
    // In the order typed: "ab", Backspace, "c" is "ac" however the frame grouped them.
    for (const Engine::TypedInput& typed : input.Typing()) {
        if (typed.event.type == Engine::InputEventType::Text) {
            Insert(typed.event.text);
        } else if (!Press(typed)) {
            return;
        }
    }
    // A held Backspace repeats, as in any text field.
    if (input.EntryKey(Key::Backspace) && Now() >= _nextRepeat) {
        DeleteLast();
        _nextRepeat = Now() + RepeatEvery;
    }
    Show();
}

bool TextFieldBehaviour::Press(const Engine::TypedInput& typed) {
    switch (typed.event.key) {
        case Key::Backspace:
            DeleteLast();
            _nextRepeat = Now() + RepeatDelay;
            return true;
        case Key::V:
            if (typed.ctrl && _settings.paste) Insert(_settings.paste());
            return true;
        case Key::Tab:
            // On to the next control, as in any form.
            EndEditing();
            if (auto* focus = ButtonFocusController::Of(Owner().GetScene()); focus && _settings.button)
                focus->MoveFocusFrom(*_settings.button, typed.shift);
            return false;
        case Key::Enter:
            EndEditing();
            submitted.Emit();
            return false;
        default:
            return true;
    }
}

// Views are hidden by turning their canvas off, not their objects.
bool TextFieldBehaviour::Shown() {
    for (Engine::GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        const auto* canvas = object->GetComponent<Engine::Canvas>();
        if (canvas != nullptr && !canvas->Enabled()) return false;
    }
    return true;
}

void TextFieldBehaviour::Insert(const std::string& typed) {
    std::string kept;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) kept += c;
    }
    const std::size_t room = _settings.maxBytes > _value.size() ? _settings.maxBytes - _value.size() : 0;
    _value += kept.substr(0, WholeCharacters(kept, room));
    Show();
}

void TextFieldBehaviour::DeleteLast() {
    while (!_value.empty() && IsContinuation(_value.back())) _value.pop_back();
    if (!_value.empty()) _value.pop_back();
}

void TextFieldBehaviour::Show() {
    if (_settings.text == nullptr) return;
    const bool blinkOn = ((Now() - _editStart) / BlinkEvery) % 2 == 0;
    _caretShown = _editing && blinkOn;
    // The caret's room is kept while it blinks off, so the text does not jump.
    std::string shown = Tail(_value, _settings.shownCharacters);
    if (_editing) shown += _caretShown ? Caret : ' ';
    _settings.text->SetPlainText(std::move(shown));
    if (_settings.placeholder != nullptr)
        _settings.placeholder->Owner().SetActive(_value.empty() && !_editing);
}

}  // namespace Velmo::ViewManager
