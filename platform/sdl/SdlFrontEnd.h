// The game in a window: SDL2 video and events (plus audio when a device exists, opened beside
// the first frames rather than before them; never the sensor subsystem, and the joystick one
// only while a controller that can rumble is connected, since both make SDL wake on their own), a resizable
// HiDPI-aware window, the scene drawn after every frame, the player's mouse, fingers and keys fed to the
// input system. The loop sleeps in SDL_WaitEventTimeout whenever the engine has nothing to animate, waking
// for input, for the next timer or when the window must be drawn again; while something moves it runs frames
// at the screen's target frame rate on the real clock. A post from another thread to the loop's
// inbox wakes it at once.
#pragma once

#include "game/feedback/IHaptics.h"
#include "platform/sdl/FrameTimings.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/sdl/WindowShape.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Velmo::Engine {
class AudioDeviceOpener;
class FrameLoop;
class InputSystem;
class Scene;
}  // namespace Velmo::Engine

namespace Velmo::Sdl {

class FontLibrary;
class CaptureRenderer;
class SceneRenderer;
class SdlControllerRumble;
class SdlControllers;
class SdlEventTranslator;

struct SdlWindowSettings {
    std::string title = "Velmo";
    // The window's class (X11) or application id (Wayland): the desktop entry's name, so the
    // desktop groups the window under the game's entry and icon.
    std::string desktopId = "app.velmo.puzzle";
    // SDL window coordinates; the drawable may have more pixels on a HiDPI screen. Its unsafe
    // bands are drawn black, as a phone's notch and gesture bar would hide what is under them.
    WindowShape shape;
    // Whether the shape's size was asked for (--window): it then wins over the remembered size.
    bool sizeAsked = false;
    // Where the window was when the game last closed; none the first time.
    std::optional<WindowPlacement> remembered;
    // With a count, frames run back to back on fixed steps of FrameLoop::DefaultFrame (the
    // same virtual time as the headless game) and the window closes after that many: for
    // screenshots and measurements.
    std::int64_t frames = 0;
    // Written from what the window shows after the last of `frames`.
    std::filesystem::path screenshot;
};

class SdlFrontEnd {
public:
    using SceneList = std::function<std::vector<Engine::Scene*>()>;

    // Opens the window, its renderer and the font, and sizes Screen to the drawable. None, with
    // the reason in `error`, when the window or the font cannot be had.
    static std::unique_ptr<SdlFrontEnd> Open(const SdlWindowSettings& settings, std::string& error);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Runs until the player quits or the frame count is reached. The audio device starts
    // opening as it begins; without one a line is logged and the null device stays. 0 on
    // success; 1 when the screenshot cannot be written.
    int Run(Engine::FrameLoop& loop, Engine::InputSystem& input, const SceneList& scenes);
    const FrameTimings& Timings() const { return _timings; }
    // Where the window is now, to open there next time: its place and size out of full screen,
    // and whether it is in full screen.
    WindowPlacement Placement() const;
    // Brings the window to the front, restored if it was minimised (a second launch asks for it).
    void Raise();
    // The connected controllers' rumble; empty when none can rumble, and once the window is gone.
    std::weak_ptr<IHaptics> Rumble() const;

private:
    using Clock = std::chrono::steady_clock;
    struct WakeUp;

    explicit SdlFrontEnd(const SdlWindowSettings& settings);
    std::string Initialise();
    void UpdateScreenSize();
    // The game's icon, drawn at the size window managers show in title bars and task switchers.
    void SetIcon();
    // Each display's usable area, the main display first.
    static std::vector<ScreenRect> UsableAreas();
    // Once the window manager has framed the window: the frame counts against the display too.
    void FitFrame();
    void RememberWindowed();
    // Waits up to `waitMs` (-1: for ever) for the first event, then takes every queued one.
    void Pump(int waitMs, Engine::InputSystem& input);
    void Handle(const SDL_Event& event, Engine::InputSystem& input);
    // F11: full screen on the desktop and back.
    void ToggleFullScreen();
    void StepFrame(Engine::FrameLoop& loop, Engine::InputSystem& input, std::chrono::microseconds delta,
                   bool afterSleep);
    void Draw(const SceneList& scenes);
    void DrawNotch();
    void Present();
    int RunFrames(Engine::FrameLoop& loop, Engine::InputSystem& input, const SceneList& scenes);
    int RunLive(Engine::FrameLoop& loop, Engine::InputSystem& input, const SceneList& scenes);
    std::string WriteScreenshot();

    SdlWindowSettings _settings;
    bool _sdlReady = false;
    bool _ttfReady = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<CaptureRenderer> _captureRenderer;
    std::unique_ptr<Engine::AudioDeviceOpener> _audio;
    std::shared_ptr<SdlControllerRumble> _rumble;
    std::unique_ptr<SdlControllers> _controllers;
    std::unique_ptr<SdlEventTranslator> _translator;
    std::shared_ptr<WakeUp> _wakeUp;
    FrameTimings _timings;
    FrameCost _cost;
    bool _inputPending = false;
    bool _redraw = true;
    bool _cancelPointers = false;
    bool _framed = false;
    // Pixels per logical unit that SDL leaves to the game: the desktop's scale on X11, else 1.
    float _desktopScale = 1;
    ScreenRect _asked;
    ScreenRect _windowed;
};

}  // namespace Velmo::Sdl
