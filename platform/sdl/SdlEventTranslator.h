// Turns SDL's events into the engine's input events. The mouse's left button and each finger
// are pointers that exist from press to release, as on a touch screen (mouse moves without the
// button are dropped); the mouse is pointer 0 and fingers take the lowest free id from 1.
// Escape, the Android back key and the mouse's back button (X1) are the back key (Escape); Ctrl+Q
// quits.
// A game controller plays with keys: the d-pad or the left stick are the arrows (they draw the
// path), A is Return (presses the focused button), B the back key, the right shoulder Tab and the
// left one Shift+Tab (they move the focus). Positions become screen pixels: the drawable's pixels (HiDPI),
// origin lower-left. Typed text and a file dropped onto the window pass on as they are (the caller frees
// SDL's dropped path).
#pragma once

#include "engine/input/InputEvent.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

namespace Velmo::Sdl {

class SdlEventTranslator {
public:
    // The window's size in SDL's window coordinates and its drawable size in pixels.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Empty for events the game does not take.
    std::vector<Engine::InputEvent> Translate(const SDL_Event& event);
    // A stick is held in a direction past the first and let go within the second.
    static constexpr int StickPressed = 16000;
    static constexpr int StickReleased = 8000;

    // Forgets every pressed pointer, as when the window loses focus.
    void Reset();

    // The screen pixel at the centre of a window coordinate.
    Engine::Vector2 WindowToScreen(float x, float y) const;
    static std::optional<Engine::Key> KeyOf(SDL_Keycode key);

private:
    std::vector<Engine::InputEvent> Mouse(const SDL_Event& event);
    std::vector<Engine::InputEvent> Finger(const SDL_Event& event);
    std::vector<Engine::InputEvent> Keyboard(const SDL_KeyboardEvent& event) const;
    static std::vector<Engine::InputEvent> ControllerButton(const SDL_ControllerButtonEvent& event);
    std::vector<Engine::InputEvent> ControllerAxis(const SDL_ControllerAxisEvent& event);
    int FreeFingerId() const;

    float _windowWidth = 1;
    float _windowHeight = 1;
    float _pixelWidth = 1;
    float _pixelHeight = 1;
    bool _mousePressed = false;
    std::map<SDL_FingerID, int> _fingers;
    // The arrow each controller's stick holds on each axis (X, Y): -1, 0 or 1.
    std::map<std::pair<SDL_JoystickID, int>, int> _stick;
};

}  // namespace Velmo::Sdl
