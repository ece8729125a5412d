// One thing the player did, as the front end reports it: a pointer pressed, moved or released
// (position in screen pixels, origin lower-left, per pointer id), a key pressed or released, text
// typed (UTF-8, as the keyboard layout composed it), a file dropped onto the window, or a request
// to quit. Every event has a one-line text form, so sessions can be recorded and replayed:
// "down 0 540 960", "move 0 541.5 900", "up 0 541.5 900", "key_down escape", "key_up escape",
// "text hello world", "drop /home/me/progress.json", "quit". Numbers are written so that they
// read back exactly; a text is everything after the one space, with a backslash, a line break,
// a carriage return and a tab written as \\, \n, \r and \t, and a last space as \s.
#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Drop, Quit };

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    int pointerId = 0;
    Vector2 position;
    Key key = Key::Escape;
    // What was typed, or the dropped file's path.
    std::string text;

    static InputEvent PointerDown(int pointerId, Vector2 position) {
        return {InputEventType::PointerDown, pointerId, position, Key::Escape, {}};
    }
    static InputEvent PointerMove(int pointerId, Vector2 position) {
        return {InputEventType::PointerMove, pointerId, position, Key::Escape, {}};
    }
    static InputEvent PointerUp(int pointerId, Vector2 position) {
        return {InputEventType::PointerUp, pointerId, position, Key::Escape, {}};
    }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, 0, {}, key, {}}; }
    static InputEvent KeyUp(Key key) { return {InputEventType::KeyUp, 0, {}, key, {}}; }
    static InputEvent Text(std::string typed) {
        return {InputEventType::Text, 0, {}, Key::Escape, std::move(typed)};
    }
    static InputEvent Drop(std::string path) {
        return {InputEventType::Drop, 0, {}, Key::Escape, std::move(path)};
    }
    static InputEvent Quit() { return {}; }

    bool IsPointer() const;
    // Pointer events compare id and position, key events the key, text and drop events the text.
    friend bool operator==(const InputEvent& a, const InputEvent& b);
};

std::string FormatInputEvent(const InputEvent& event);
// None, with the reason in `error`, for text that is not an event.
std::optional<InputEvent> ParseInputEvent(std::string_view text, std::string& error);

}  // namespace Velmo::Engine
