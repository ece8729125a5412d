// Turns SDL's events into the engine's input events. The mouse's left button and each finger
// are pointers that exist from press to release, as on a touch screen (mouse moves without the
// button are dropped); the mouse is pointer 0 and fingers take the lowest free id from 1.
// Escape, the Android back key and the mouse's back button (X1) are the back key (Escape); Ctrl+Q
// quits.
// Positions become screen pixels: the drawable's pixels (HiDPI), origin lower-left. Typed text
// and a file dropped onto the window pass on as they are (the caller frees SDL's dropped path).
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
    // Forgets every pressed pointer, as when the window loses focus.
    void Reset();

    // The screen pixel at the centre of a window coordinate.
    Engine::Vector2 WindowToScreen(float x, float y) const;
    static std::optional<Engine::Key> KeyOf(SDL_Keycode key);

private:
    std::vector<Engine::InputEvent> Mouse(const SDL_Event& event);
    std::vector<Engine::InputEvent> Finger(const SDL_Event& event);
    std::vector<Engine::InputEvent> Keyboard(const SDL_KeyboardEvent& event) const;
    int FreeFingerId() const;

    float _windowWidth = 1;
    float _windowHeight = 1;
    float _pixelWidth = 1;
    float _pixelHeight = 1;
    bool _mousePressed = false;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace Velmo::Sdl
