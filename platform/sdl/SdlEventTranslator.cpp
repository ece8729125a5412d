/*
 * Turns one SDL event at a time into zero or more engine input events. Translate picks a handler
 * by event type, and the handlers for pointers and sticks compare the event with the state kept
 * from earlier ones, so a press or release is passed on only when it changes something.
 * SetWindowSize has to follow the window's size, because pointer positions are scaled with it, and
 * Reset drops the pressed state.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace Velmo::Sdl {

using Engine::InputEvent;
using Engine::Key;
using Engine::Vector2;

namespace {
constexpr int MousePointer = 0;
}

// Sizes are held at 1 or more, so a window reported as 0 wide cannot make WindowToScreen divide by
// zero.
void SdlEventTranslator::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    _windowWidth = static_cast<float>(std::max(windowWidth, 1));
    _windowHeight = static_cast<float>(std::max(windowHeight, 1));
    _pixelWidth = static_cast<float>(std::max(pixelWidth, 1));
    _pixelHeight = static_cast<float>(std::max(pixelHeight, 1));
}

Vector2 SdlEventTranslator::WindowToScreen(float x, float y) const {
    const float scaleX = _pixelWidth / _windowWidth;
    const float scaleY = _pixelHeight / _windowHeight;
    // The half steps to the centre of the window unit, and y is flipped to count from the bottom.
    // With a 100x50 window drawn at 200x100 pixels, (10, 0) becomes (21, 99).
    return {(x + 0.5F) * scaleX, _pixelHeight - (y + 0.5F) * scaleY};
}

// Sends no events itself. A mouse or finger release that arrives afterwards finds no press to
// match and is dropped, so the caller has to cancel the pointers it already passed on.
void SdlEventTranslator::Reset() {
    _mousePressed = false;
    _fingers.clear();
    _stick.clear();
}

std::vector<InputEvent> SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return {InputEvent::Quit()};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return Mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return Finger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Keyboard(event.key);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return ControllerButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return ControllerAxis(event.caxis);
        case SDL_TEXTINPUT:
            return {InputEvent::Text(event.text.text)};
        case SDL_DROPFILE:
            if (event.drop.file == nullptr || *event.drop.file == '\0') return {};
            return {InputEvent::Drop(event.drop.file)};
        default:
            return {};
    }
}

std::vector<InputEvent> SdlEventTranslator::Mouse(const SDL_Event& event) {
    // Fingers come as finger events; SDL's copies of them as mouse events would press twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mousePressed) return {};
        const Vector2 at =
            WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return {InputEvent::PointerMove(MousePointer, at)};
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID) return {};
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_X1)
        return {down ? InputEvent::KeyDown(Key::Escape) : InputEvent::KeyUp(Key::Escape)};
    // Drops a second press without a release between, and a release whose press was not taken or
    // was forgotten by Reset.
    if (button.button != SDL_BUTTON_LEFT || down == _mousePressed) return {};
    _mousePressed = down;
    const Vector2 at = WindowToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
    return {down ? InputEvent::PointerDown(MousePointer, at) : InputEvent::PointerUp(MousePointer, at)};
}

// Counts up from 1 until no held finger has the id. With 1 and 3 held the next finger gets 2, so
// ids stay small however large SDL's own finger ids are.
int SdlEventTranslator::FreeFingerId() const {
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [id](const auto& finger) { return finger.second == id; }))
        ++id;
    return id;
}

std::vector<InputEvent> SdlEventTranslator::Finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Finger positions are fractions of the window.
    const Vector2 at{finger.x * _pixelWidth, (1 - finger.y) * _pixelHeight};
    const auto known = _fingers.find(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A finger already down keeps its id; a repeated press adds no second pointer.
        if (known != _fingers.end()) return {};
        const int id = FreeFingerId();
        _fingers[finger.fingerId] = id;
        return {InputEvent::PointerDown(id, at)};
    }
    // A move or release of a finger that is not held, as after Reset, has no pointer to act on.
    if (known == _fingers.end()) return {};
    const int id = known->second;
    if (event.type == SDL_FINGERMOTION) return {InputEvent::PointerMove(id, at)};
    // The id was copied above because erasing invalidates the iterator; from here on the id is
    // free for the next finger.
    _fingers.erase(known);
    return {InputEvent::PointerUp(id, at)};
}

std::vector<InputEvent> SdlEventTranslator::Keyboard(const SDL_KeyboardEvent& event) const {
    // Holding a key down gives a single press, without the system's auto-repeat.
    if (event.repeat != 0) return {};
    // Quits from anywhere, a text field included, as closing the window does.
    if (event.type == SDL_KEYDOWN && event.keysym.sym == SDLK_q && (event.keysym.mod & KMOD_CTRL) != 0)
        return {InputEvent::Quit()};
    const auto key = KeyOf(event.keysym.sym);
    if (!key) return {};
    return {event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key)};
}

std::vector<InputEvent> SdlEventTranslator::ControllerButton(const SDL_ControllerButtonEvent& event) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    const auto key = [down](Key pressed) {
        return down ? InputEvent::KeyDown(pressed) : InputEvent::KeyUp(pressed);
    };
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return {key(Key::Up)};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return {key(Key::Down)};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {key(Key::Left)};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {key(Key::Right)};
        case SDL_CONTROLLER_BUTTON_A:
            return {key(Key::Enter)};
        case SDL_CONTROLLER_BUTTON_B:
            return {key(Key::Escape)};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return {key(Key::Tab)};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            // Shift comes and goes around the Tab, so the press reads as Shift+Tab on its own.
            if (!down) return {InputEvent::KeyUp(Key::Tab)};
            return {InputEvent::KeyDown(Key::Shift), InputEvent::KeyDown(Key::Tab),
                    InputEvent::KeyUp(Key::Shift)};
        default:
            return {};
    }
}

// Turns a stick axis into an arrow key with two thresholds, so that a value trembling around one
// of them does not press and release over and over. Each axis of each controller is followed
// separately, and a diagonal can hold two arrows at once.
std::vector<InputEvent> SdlEventTranslator::ControllerAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
    const bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    // A reference into the map, created as 0 (no arrow) on the first event of this axis; assigning
    // it at the end stores the new state.
    int& held = _stick[{event.which, event.axis}];
    const int value = event.value;
    int now = held;
    // Values that match no branch keep the arrow as it was. From rest, 12000 presses nothing and
    // 17000 presses; back at 12000 the arrow is still held, and 7000 lets it go.
    if (value >= StickPressed) {
        now = 1;
    } else if (value <= -StickPressed) {
        now = -1;
    } else if (value > -StickReleased && value < StickReleased) {
        now = 0;
    }
    if (now == held) return {};
    // Screen y grows downwards on the stick: up is negative.
    const auto arrow = [horizontal](int direction) {
        return horizontal ? (direction > 0 ? Key::Right : Key::Left) : (direction > 0 ? Key::Down : Key::Up);
    };
    std::vector<InputEvent> events;
    // The old arrow goes up before the new one goes down, so a stick flung from right to left in
    // one event gives Right up, then Left down, and the two are not held together.
    if (held != 0) events.push_back(InputEvent::KeyUp(arrow(held)));
    if (now != 0) events.push_back(InputEvent::KeyDown(arrow(now)));
    held = now;
    return events;
}

// Letters, digits and function keys are mapped by their distance from the first of the run: SDLK_c
// is 2 past SDLK_a and gives Key::A + 2. This holds only while Key lists each of these runs in the
// same unbroken order.
std::optional<Key> SdlEventTranslator::KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Ctrl;
        default:
            // Keyboard drops the event of a key without a counterpart here.
            return std::nullopt;
    }
}

}  // namespace Velmo::Sdl
