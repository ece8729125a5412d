#include "platform/sdl/SdlFrontEnd.h"

#include "engine/audio/AudioDeviceOpener.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "game/look/IconDrawing.h"
#include "platform/sdl/CaptureRenderer.h"
#include "platform/sdl/DesktopScale.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlControllerRumble.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/X11WindowGuard.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace Velmo::Sdl {

using Engine::ApplicationFocus;
using Engine::FrameLoop;
using Engine::InputSystem;
using Engine::Log;
using Engine::Screen;
using std::chrono::microseconds;

namespace {
constexpr const char* NoDisplayHint = "; run with --headless to play without a window";

// SDL falls back on drawing off screen when no display server answers: a window nobody sees.
// Only a driver the player asked for by SDL_VIDEODRIVER may be one of those.
std::string DisplayProblem() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return {};
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && std::string_view(chosen).find(driver) != std::string_view::npos) return {};
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return fmt::format(
        "cannot open the display {}: no X11 or Wayland server answers there{}",
        display != nullptr && *display != '\0' ? display : (wayland != nullptr ? wayland : "(none)"),
        NoDisplayHint);
}

// The steady clock keeps a change of the system time out of the measured costs.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

// The event a post from another thread sends to wake the loop sleeping in SDL_WaitEventTimeout;
// one at a time is enough, since the frame it wakes drains every post. Shared with the inbox,
// so a late post after the window's end still finds it.
struct SdlFrontEnd::WakeUp {
    std::uint32_t type = SDL_RegisterEvents(1);
    std::atomic<bool> pending = false;

    void Send() {
        if (type == static_cast<std::uint32_t>(-1) || pending.exchange(true)) return;
        SDL_Event event{};
        event.type = type;
        if (SDL_PushEvent(&event) != 1) pending = false;
    }
};

// On an error the half-started front end is destroyed on return, and its destructor undoes just
// the parts that came up.
std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(const SdlWindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd(settings));
    error = frontEnd->Initialise();
    if (!error.empty()) return nullptr;
    return frontEnd;
}

SdlFrontEnd::SdlFrontEnd(const SdlWindowSettings& settings)
    : _settings(settings), _translator(std::make_unique<SdlEventTranslator>()) {}

SdlFrontEnd::~SdlFrontEnd() {
    _captureRenderer.reset();
    _sceneRenderer.reset();
    _fonts.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    // The window goes first: closing the mixer waits for SDL to drain two buffers of sound.
    if (_window != nullptr) SDL_DestroyWindow(_window);
    // The scene's audio sources keep only weak handles, so the mixer can close before they go.
    _audio.reset();
    _rumble.reset();
    _controllers.reset();
    if (_ttfReady) TTF_Quit();
    if (_sdlReady) SDL_Quit();
}

std::string SdlFrontEnd::Initialise() {
    std::string fontError;
    const auto fontFile = FontLibrary::Find(fontError);
    if (!fontFile) return fontError;
    // Fingers arrive as finger events only; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, "Velmo");
    // SDL reads these when it opens the display; a class the player set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", _settings.desktopId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", _settings.desktopId.c_str(), 0);
    X11WindowGuard::Install();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return std::string("cannot start SDL video: ") + SDL_GetError() + NoDisplayHint;
    _sdlReady = true;
    if (const std::string problem = DisplayProblem(); !problem.empty()) return problem;
    _rumble = SdlControllerRumble::Open();
    _controllers = std::make_unique<SdlControllers>();
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    _ttfReady = true;
    // SDL scales windows itself where the desktop does (Wayland); on X11 window coordinates are
    // pixels, so a size asked in logical units opens at the desktop's scale.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") _desktopScale = DesktopScale::OfDesktop();
    std::optional<ScreenRect> asked;
    if (_settings.sizeAsked)
        asked = ScreenRect{
            0, 0, static_cast<int>(std::lround(static_cast<float>(_settings.shape.width) * _desktopScale)),
            static_cast<int>(std::lround(static_cast<float>(_settings.shape.height) * _desktopScale))};
    const WindowPlacement placement = WindowPlacement::Fit(_settings.remembered, asked, UsableAreas(), {});
    _asked = _windowed = placement.content;
    _window = SDL_CreateWindow(_settings.title.c_str(), placement.content.x, placement.content.y,
                               placement.content.width, placement.content.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) return std::string("cannot open the window: ") + SDL_GetError();
    if (placement.fullScreen) SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SetIcon();
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) return std::string("cannot make a renderer: ") + SDL_GetError();
    // Once the renderer is made: an OpenGL one makes the window again.
    X11WindowGuard::Watch(_window);
    _fonts = std::make_unique<FontLibrary>(*fontFile);
    if (std::string error = _fonts->Check(); !error.empty()) return error;
    _sceneRenderer = std::make_unique<SceneRenderer>(_renderer, *_fonts);
    _captureRenderer = std::make_unique<CaptureRenderer>(_renderer, *_sceneRenderer);
    // Until a text field is typed in: see StepFrame.
    SDL_StopTextInput();
    UpdateScreenSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Log::Info("window: {}x{} pixels at {}x, renderer {}, font {}", Screen::Width(), Screen::Height(),
              Screen::DpiScale(), info.name, fontFile->string());
    return {};
}

// A weak handle, so holding it does not keep the joysticks open past the front end; empty when no
// controller can rumble.
std::weak_ptr<IHaptics> SdlFrontEnd::Rumble() const {
    return _rumble;
}

void SdlFrontEnd::SetIcon() {
    constexpr int side = 64;
    std::vector<std::uint8_t> pixels = IconDrawing().Rasterize(side);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        Log::Warning("window: no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

std::vector<ScreenRect> SdlFrontEnd::UsableAreas() {
    std::vector<ScreenRect> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return areas;
}

// The frame is known only once the window manager has put the window on screen; a window that no
// longer fits with it is fitted again, keeping its place as far as the display allows.
void SdlFrontEnd::FitFrame() {
    if (_framed) return;
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(_window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    _framed = true;
    if ((SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return;
    // From where it was asked to open: a window manager may have put the frame there, not the content.
    const WindowPlacement fitted =
        WindowPlacement::Fit(WindowPlacement{_asked, false}, {}, UsableAreas(), frame);
    RememberWindowed();
    if (fitted.content == _windowed) return;
    Log::Info("window: {}x{} at {},{} to fit the display with its frame", fitted.content.width,
              fitted.content.height, fitted.content.x, fitted.content.y);
    SDL_SetWindowSize(_window, fitted.content.width, fitted.content.height);
    SDL_SetWindowPosition(_window, fitted.content.x, fitted.content.y);
    _windowed = fitted.content;
    UpdateScreenSize();
}

void SdlFrontEnd::RememberWindowed() {
    if ((SDL_GetWindowFlags(_window) &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
}

void SdlFrontEnd::Raise() {
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(_window);
    SDL_RaiseWindow(_window);
    Log::Info("window: raised for a second launch");
}

WindowPlacement SdlFrontEnd::Placement() const {
    return {_windowed, (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0};
}

void SdlFrontEnd::UpdateScreenSize() {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight);
    _translator->SetWindowSize(windowWidth, windowHeight, pixelWidth, pixelHeight);
    Engine::ScreenInfo info;
    info.width = pixelWidth;
    info.height = pixelHeight;
    const float pixelsPerWindowUnit =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    info.dpiScale = pixelsPerWindowUnit * _desktopScale;
    info.safeArea = _settings.shape.SafeArea(
        {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, info.dpiScale);
    info.targetFrameRate = Screen::TargetFrameRate();
    Screen::Configure(info);
    _redraw = true;
}

// Waits up to waitMs for a first event and then takes the rest of the queue without waiting; with
// 0 it only polls. In live play this wait is where the idle game sleeps.
void SdlFrontEnd::Pump(int waitMs, InputSystem& input) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs) == 0) return;
    Handle(event, input);
    while (SDL_PollEvent(&event) != 0) Handle(event, input);
}

void SdlFrontEnd::Handle(const SDL_Event& event, InputSystem& input) {
    if (_wakeUp && event.type == _wakeUp->type) {
        _wakeUp->pending = false;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                RememberWindowed();
                break;
            case SDL_WINDOWEVENT_MOVED:
                RememberWindowed();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                FitFrame();
                _redraw = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                _translator->Reset();
                _cancelPointers = true;
                _inputPending = true;
                ApplicationFocus::SetWindowFocused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                ApplicationFocus::SetWindowFocused(true);
                _inputPending = true;
                break;
            default:
                break;
        }
        return;
    }
    _controllers->Handle(event);
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11)
        ToggleFullScreen();
    for (const auto& translated : _translator->Translate(event)) {
        input.Enqueue(translated);
        _inputPending = true;
    }
    // SDL hands the dropped path over to us.
    if (event.type == SDL_DROPFILE) SDL_free(event.drop.file);
}

// The desktop's own resolution rather than a mode change. The views lay out again at once: not
// every desktop reports the size change back.
void SdlFrontEnd::ToggleFullScreen() {
    // This constant includes the plain full-screen bit, so the test is true for either kind of
    // full screen.
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("window: cannot {} full screen: {}", full ? "leave" : "enter", SDL_GetError());
        return;
    }
    UpdateScreenSize();
    _redraw = true;
}

void SdlFrontEnd::StepFrame(FrameLoop& loop, InputSystem& input, microseconds delta, bool afterSleep) {
    const auto start = Clock::now();
    if (afterSleep) {
        loop.StepAfterSleep(delta, microseconds{1'000'000 / std::max(Screen::TargetFrameRate(), 1)});
    } else {
        loop.Step(delta);
    }
    // After the frame, so events queued before the focus went are handled first.
    if (std::exchange(_cancelPointers, false)) input.Dispatcher().CancelAll();
    // Text comes (and an input method shows) only while a text field is typed in.
    if (input.TextEntryActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (input.TextEntryActive()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    _cost.logicMs = MillisecondsSince(start);
    _inputPending = false;
    _redraw = true;
}

void SdlFrontEnd::Draw(const SceneList& scenes) {
    const auto start = Clock::now();
    _sceneRenderer->Render(scenes());
    DrawNotch();
    _cost.renderMs = MillisecondsSince(start);
}

// Blacks out the strips above and below the safe area, over the finished scenes. Screen measures
// from the bottom and SDL from the top: with a height of 800 and a safe area from y 20, 740 high,
// the top band is 800 - 760 = 40 pixels and the bottom one starts at 780, 20 high.
void SdlFrontEnd::DrawNotch() {
    const Engine::Rect safe = Screen::SafeArea();
    const int top = Screen::Height() - static_cast<int>(safe.y + safe.height);
    const int bottom = static_cast<int>(safe.y);
    const SDL_Rect bands[] = {{0, 0, Screen::Width(), top},
                              {0, Screen::Height() - bottom, Screen::Width(), bottom}};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    for (const SDL_Rect& band : bands)
        if (band.h > 0) SDL_RenderFillRect(_renderer, &band);
}

// Timed apart from drawing because it may wait for the display's refresh.
void SdlFrontEnd::Present() {
    const auto start = Clock::now();
    SDL_RenderPresent(_renderer);
    _cost.presentMs = MillisecondsSince(start);
    // Its time stamp is what start-up is measured by.
    if (_timings.Count() == 0) Log::Info("window: first frame presented");
    _timings.Add(_cost);
    // Cleared so that a redraw without a step, as after an expose event, counts no logic time.
    _cost = {};
    _redraw = false;
}

int SdlFrontEnd::Run(FrameLoop& loop, InputSystem& input, const SceneList& scenes) {
    _audio = std::make_unique<Engine::AudioDeviceOpener>(
        loop.Inbox(), [](std::string& error) { return SdlAudioDevice::Open(error); });
    _wakeUp = std::make_shared<WakeUp>();
    loop.Inbox().SetWakeUp([wakeUp = _wakeUp] { wakeUp->Send(); });
    const int result = _settings.frames > 0 ? RunFrames(loop, input, scenes) : RunLive(loop, input, scenes);
    loop.Inbox().SetWakeUp({});
    if (X11WindowGuard::WindowLost())
        Log::Warning("window: destroyed by another program; the game ends as when closed");
    Log::Info("window: {}", _timings.Summary());
    return result;
}

int SdlFrontEnd::RunFrames(FrameLoop& loop, InputSystem& input, const SceneList& scenes) {
    for (std::int64_t frame = 1; frame <= _settings.frames; ++frame) {
        Pump(0, input);
        StepFrame(loop, input, FrameLoop::DefaultFrame, false);
        Draw(scenes);
        // A quit (from a replay, say) ends the run early; the screenshot shows where it ended.
        const bool last = frame == _settings.frames || input.QuitRequested();
        if (last && !_settings.screenshot.empty()) {
            if (std::string error = WriteScreenshot(); !error.empty()) {
                Log::Error("cannot write the screenshot {}: {}", _settings.screenshot.string(), error);
                return 1;
            }
            Log::Info("screenshot: {} after {} frames", _settings.screenshot.string(), frame);
        }
        Present();
        if (last) break;
    }
    return 0;
}

int SdlFrontEnd::RunLive(FrameLoop& loop, InputSystem& input, const SceneList& scenes) {
    auto& scheduler = loop.GetScheduler();
    FramePacer pacer(Clock::now(), Screen::TargetFrameRate());
    const auto demand = [&] {
        FramePacer::Demand now{_inputPending || loop.WantsFrame() || scheduler.FrameCount() == 0,
                               std::nullopt};
        if (const auto due = scheduler.NextTimerDue()) now.untilTimer = *due - scheduler.Now();
        return now;
    };
    while (true) {
        // Nothing animated while the loop slept, so nothing may jump by the time it slept.
        const bool asleep = !demand().wantsFrame;
        Pump(_redraw ? 0 : pacer.WaitMilliseconds(Clock::now(), demand()), input);
        if (const auto now = Clock::now(); pacer.FrameDue(now, demand())) {
            StepFrame(loop, input, pacer.Stepped(now), asleep);
            if (input.QuitRequested()) return 0;
            pacer.SetFrameRate(Screen::TargetFrameRate());
        }
        if (_redraw) {
            Draw(scenes);
            Present();
        }
    }
}

// Has to run between Draw and Present. The pixels are tightly packed, 4 bytes each, so 800x600
// takes 1,920,000 bytes with rows of 3200. An empty result means success.
std::string SdlFrontEnd::WriteScreenshot() {
    RgbaImage image{Screen::Width(), Screen::Height(), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0)
        return SDL_GetError();
    // The window is opaque whatever the read-back alpha says.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return PngFile::Write(_settings.screenshot, image);
}

}  // namespace Velmo::Sdl
