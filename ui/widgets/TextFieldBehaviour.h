// A one-line text field. A tap on it (or Return on its focused button) starts typing, which takes
// the keyboard from the game until Return, Tab (on to the next control) or the field's view going; Backspace
// deletes the last character (held, it repeats), Ctrl+V pastes, and the label shows the end of the text with
// a blinking caret. Typed control characters are dropped; the text keeps to its byte limit.
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Velmo::ViewManager {

class TextFieldBehaviour final : public Engine::Component {
public:
    struct Settings {
        Engine::Button* button = nullptr;
        Engine::Label* text = nullptr;
        // Shown instead of the text while it is empty and the field is not being typed in.
        Engine::Label* placeholder = nullptr;
        std::size_t maxBytes = 1024;
        // Characters the label has room for; a longer text shows its end.
        std::size_t shownCharacters = 40;
        // What Ctrl+V inserts; none: nothing.
        std::function<std::string()> paste;
    };

    static constexpr char Caret = '|';

    void Setup(Settings settings);

    const std::string& Text() const { return _value; }
    void SetText(std::string text);
    void SetPaste(std::function<std::string()> paste) { _settings.paste = std::move(paste); }
    bool Editing() const { return _editing; }
    void BeginEditing();
    void EndEditing();

    // Raised on Return.
    Engine::Signal<> submitted;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { EndEditing(); }
    void OnDestroy() override;
    bool WantsFrames() const override { return _editing; }

private:
    void Insert(const std::string& typed);
    void DeleteLast();
    // False when the key ends the typing.
    bool Press(const Engine::TypedInput& typed);
    void Show();
    bool Shown();

    Settings _settings;
    std::string _value;
    bool _editing = false;
    bool _caretShown = false;
    Engine::Duration _editStart{};
    Engine::Duration _nextRepeat{};
    Engine::Connection _click;
};

}  // namespace Velmo::ViewManager
