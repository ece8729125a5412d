/*
 * Feeds hand-built SDL events to the translator and compares the input events it returns, without
 * a window or SDL_Init. A translator remembers what is pressed between calls, so the order within
 * a test matters: a move or release gives an event only after its press. Expecting an empty list
 * means the event is ignored. SDL counts window points down from the top left, while the expected
 * pointers are in pixels counted up from the lower left.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

namespace {

// SDL_Event is a union whose type says which member to read, so pass only mouse button types here.
// The last parameter is the mouse's id, which SDL sets to SDL_TOUCH_MOUSEID for mouse events it
// makes from touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, with y growing downwards, unlike the
// mouse's whole window points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The modifiers travel inside the event, so a test can hold Ctrl without sending a press of it
// first.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

// A 540 x 960 window drawn at twice the pixels, as on a HiDPI screen.
SdlEventTranslator HiDpiWindow() {
    SdlEventTranslator translator;
    translator.SetWindowSize(540, 960, 1080, 1920);
    return translator;
}

using Events = std::vector<InputEvent>;

}  // namespace

TEST(SdlEventTranslator, MapsWindowPointsToPixelCentresFromTheLowerLeft) {
    const SdlEventTranslator translator = HiDpiWindow();
    // A window point is two pixels wide here, so its centre lies at (0 + 0.5) x 2 = 1 from the
    // left and 1920 - 1 = 1919 from the bottom.
    EXPECT_EQ(translator.WindowToScreen(0, 0), (Vector2{1, 1919}));
    EXPECT_EQ(translator.WindowToScreen(539, 959), (Vector2{1079, 1}));
}

TEST(SdlEventTranslator, TheLeftButtonIsAPointerFromPressToRelease) {
    SdlEventTranslator translator = HiDpiWindow();
    EXPECT_EQ(translator.Translate(MouseMotion(10, 20)), Events{}) << "no hover without a press";
    // x is 10.5 x 2 = 21 and y is 1920 - 20.5 x 2 = 1879. The mouse is pointer 0.
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)),
              Events{InputEvent::PointerDown(0, {21, 1879})});
    EXPECT_EQ(translator.Translate(MouseMotion(12, 20)), Events{InputEvent::PointerMove(0, {25, 1879})});
    // The release carries its own position and not that of the last move: y is 1920 - 21.5 x 2 =
    // 1877.
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 21)),
              Events{InputEvent::PointerUp(0, {25, 1877})});
    // The press has already ended, so a second release must not send a second PointerUp.
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 21)), Events{});
    EXPECT_EQ(translator.Translate(MouseMotion(14, 20)), Events{});
}

TEST(SdlEventTranslator, OtherButtonsAreNoPointerAndTheBackButtonIsTheBackKey) {
    SdlEventTranslator translator = HiDpiWindow();
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)), Events{});
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1)), Events{});
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)),
              Events{InputEvent::KeyDown(Key::Escape)});
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 1, 1)),
              Events{InputEvent::KeyUp(Key::Escape)});
}

TEST(SdlEventTranslator, MouseCopiesOfTouchesAreIgnored) {
    SdlEventTranslator translator = HiDpiWindow();
    // The touch itself arrives as a finger event, so passing on its mouse copy too would press
    // twice for one touch.
    EXPECT_EQ(
        translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)),
        Events{});
    EXPECT_EQ(translator.Translate(MouseMotion(6, 6, SDL_TOUCH_MOUSEID)), Events{});
}

TEST(SdlEventTranslator, FingersTakeTheLowestFreeIdFromOne) {
    SdlEventTranslator translator = HiDpiWindow();
    // x is 0.5 x 1080 = 540 and y is (1 - 0.25) x 1920 = 1440, with no half-point shift as for the
    // mouse. Ids start at 1 because 0 is the mouse.
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 77, 0.5F, 0.25F)),
              Events{InputEvent::PointerDown(1, {540, 1440})});
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 78, 0.25F, 0.5F)),
              Events{InputEvent::PointerDown(2, {270, 960})});
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERMOTION, 78, 0.25F, 0.75F)),
              Events{InputEvent::PointerMove(2, {270, 480})});
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 77, 0.5F, 0.25F)),
              Events{InputEvent::PointerUp(1, {540, 1440})});
    // Finger 77 has let go of id 1 while 78 still holds 2, so the new finger gets 1. A y of 1 is
    // the bottom edge, which is 0 in pixels.
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 90, 0, 1)),
              Events{InputEvent::PointerDown(1, {0, 0})});
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERMOTION, 12345, 0, 0)), Events{}) << "an unknown finger";
}

TEST(SdlEventTranslator, ResetForgetsPressedPointers) {
    SdlEventTranslator translator = HiDpiWindow();
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    translator.Translate(Finger(SDL_FINGERDOWN, 5, 0.5F, 0.5F));
    // Both pointers are down at this point. Afterwards their moves and releases must give nothing,
    // as if they had never been pressed.
    translator.Reset();
    EXPECT_EQ(translator.Translate(MouseMotion(11, 20)), Events{});
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)), Events{});
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 5, 0.5F, 0.5F)), Events{});
}

TEST(SdlEventTranslator, KeysMapToTheGamesKeysAndRepeatsAreDropped) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // No window size is set, since keys do not depend on it.
    SdlEventTranslator translator;
    for (const Case c :
         {Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_AC_BACK, Key::Escape}, Case{SDLK_RETURN, Key::Enter},
          Case{SDLK_KP_ENTER, Key::Enter}, Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z},
          Case{SDLK_7, Key::Num7}, Case{SDLK_F5, Key::F5}, Case{SDLK_F12, Key::F12},
          Case{SDLK_LEFT, Key::Left}, Case{SDLK_SPACE, Key::Space}, Case{SDLK_LSHIFT, Key::Shift},
          Case{SDLK_RSHIFT, Key::Shift}, Case{SDLK_LCTRL, Key::Ctrl}, Case{SDLK_RCTRL, Key::Ctrl}}) {
        // Each key is released before the next is pressed, so SDL keys that share a game key, such
        // as the two Shifts, are never down together here.
        EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYDOWN, c.sdl)), Events{InputEvent::KeyDown(c.key)})
            << c.sdl;
        EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYUP, c.sdl)), Events{InputEvent::KeyUp(c.key)})
            << c.sdl;
    }
    // The loop above has released this key, so it is the repeat flag of 1 that drops the event,
    // not a memory of the key being held.
    EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_a, 1)), Events{}) << "a held key repeating";
    EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)), Events{})
        << "a key the game does not read";
}

TEST(SdlEventTranslator, ClosingTheWindowAsksToQuit) {
    SdlEventTranslator translator;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Events events = translator.Translate(quit);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, InputEventType::Quit);
}

TEST(SdlEventTranslator, CtrlQAsksToQuitAndAPlainQIsTheKey) {
    SdlEventTranslator translator;
    // The int{} casts give the list one element type, because combining two modifiers with |
    // yields an int. The third case shows that Shift held as well does not prevent quitting.
    for (const int ctrl : {int{KMOD_LCTRL}, int{KMOD_RCTRL}, KMOD_LCTRL | KMOD_SHIFT}) {
        const Events events =
            translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_q, 0, static_cast<Uint16>(ctrl)));
        // Exactly one event: the Q must not also arrive as a key press.
        ASSERT_EQ(events.size(), 1U) << ctrl;
        EXPECT_EQ(events[0].type, InputEventType::Quit) << ctrl;
    }
    EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_q)), Events{InputEvent::KeyDown(Key::Q)});
    EXPECT_EQ(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_q, 0, KMOD_ALT)),
              Events{InputEvent::KeyDown(Key::Q)});
}

// Uses controller 3, the same id that StickMotion takes by default.
SDL_Event ControllerButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = 3;
    event.cbutton.button = button;
    return event;
}

// Axis values run from -32768 to 32767, and on a stick's y axis negative is up.
SDL_Event StickMotion(Uint8 axis, Sint16 value, SDL_JoystickID which = 3) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = which;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

TEST(SdlEventTranslator, AControllersButtonsAreTheArrowsReturnBackAndTab) {
    struct Case {
        Uint8 button;
        Key key;
    };
    SdlEventTranslator translator;
    for (const Case c :
         {Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up}, Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
          Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}, Case{SDL_CONTROLLER_BUTTON_A, Key::Enter},
          Case{SDL_CONTROLLER_BUTTON_B, Key::Escape}, Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Tab}}) {
        EXPECT_EQ(translator.Translate(ControllerButton(SDL_CONTROLLERBUTTONDOWN, c.button)),
                  Events{InputEvent::KeyDown(c.key)})
            << int{c.button};
        EXPECT_EQ(translator.Translate(ControllerButton(SDL_CONTROLLERBUTTONUP, c.button)),
                  Events{InputEvent::KeyUp(c.key)})
            << int{c.button};
    }
    // Shift is pressed around Tab and let go within the same call, so it does not stay down while
    // the shoulder button is held. The release below therefore only has Tab to let go.
    EXPECT_EQ(
        translator.Translate(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)),
        (Events{InputEvent::KeyDown(Key::Shift), InputEvent::KeyDown(Key::Tab),
                InputEvent::KeyUp(Key::Shift)}))
        << "the left shoulder goes back through the focus";
    EXPECT_EQ(
        translator.Translate(ControllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)),
        Events{InputEvent::KeyUp(Key::Tab)});
    EXPECT_EQ(translator.Translate(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)),
              Events{});
}

// The press and release thresholds differ, so a stick trembling near one value does not press
// again and again. The values used here place the press above 9000 and at most at 20000, and the
// release below 12000. Since the translator remembers the held arrow, each step depends on the one
// before.
TEST(SdlEventTranslator, TheLeftStickHoldsAnArrowPastItsThresholdUntilItIsLetGo) {
    SdlEventTranslator translator;
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, 9000)), Events{}) << "a small tilt";
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, 20000)),
              Events{InputEvent::KeyDown(Key::Right)});
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, 32767)), Events{}) << "still held";
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, 12000)), Events{})
        << "between the thresholds it stays held";
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, 100)),
              Events{InputEvent::KeyUp(Key::Right)});
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTY, -30000)),
              Events{InputEvent::KeyDown(Key::Up)});
    // The old arrow must be released before the new one is pressed, so that Up and Down are not
    // held at once.
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTY, 30000)),
              (Events{InputEvent::KeyUp(Key::Up), InputEvent::KeyDown(Key::Down)}))
        << "flicked across: one arrow lets go, the other holds";
    // Controller 3 still holds Down here. Controller 4 presses Left without releasing it, because
    // held arrows are kept per controller.
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_LEFTX, -30000, 4)),
              Events{InputEvent::KeyDown(Key::Left)})
        << "each controller's stick on its own";
    EXPECT_EQ(translator.Translate(StickMotion(SDL_CONTROLLER_AXIS_RIGHTX, 30000)), Events{})
        << "the right stick";
}

TEST(SdlEventTranslator, TypedTextAndDroppedFilesPassOnAsTheyAre) {
    SdlEventTranslator translator;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by the array's size. The
    // accented letter and the space check that neither is changed or trimmed.
    SDL_strlcpy(typed.text.text, "é ", sizeof(typed.text.text));
    EXPECT_EQ(translator.Translate(typed), Events{InputEvent::Text("é ")});

    std::string path = "/home/ana/my progress.json";
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // The buffer belongs to the std::string and not to SDL, so a Translate that freed it with
    // SDL_free would break this test.
    drop.drop.file = path.data();
    EXPECT_EQ(translator.Translate(drop), Events{InputEvent::Drop(path)});
    drop.drop.file = nullptr;
    EXPECT_EQ(translator.Translate(drop), Events{}) << "a drop that names no file";
}
