#include "platform/sdl/SdlFrontEnd.h"

#include "engine/audio/AudioDeviceOpener.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "platform/sdl/CaptureRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlControllerRumble.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

namespace Velmo::Sdl {

using Engine::ApplicationFocus;
using Engine::FrameLoop;
using Engine::InputSystem;
using Engine::Log;
using Engine::Screen;
using std::chrono::microseconds;

namespace {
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("cannot start SDL video: ") + SDL_GetError();
    _sdlReady = true;
    _rumble = SdlControllerRumble::Open();
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    _ttfReady = true;
    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _settings.shape.width, _settings.shape.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) return std::string("cannot open the window: ") + SDL_GetError();
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) return std::string("cannot make a renderer: ") + SDL_GetError();
    _fonts = std::make_unique<FontLibrary>(*fontFile);
    if (std::string error = _fonts->Check(); !error.empty()) return error;
    _sceneRenderer = std::make_unique<SceneRenderer>(_renderer, *_fonts);
    _captureRenderer = std::make_unique<CaptureRenderer>(_renderer, *_sceneRenderer);
    // Until a text field is typed in: see StepFrame.
    SDL_StopTextInput();
    UpdateScreenSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Log::Info("window: {}x{} pixels, renderer {}, font {}", Screen::Width(), Screen::Height(), info.name,
              fontFile->string());
    return {};
}

std::weak_ptr<IHaptics> SdlFrontEnd::Rumble() const {
    return _rumble;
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
    info.dpiScale = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    info.safeArea = _settings.shape.SafeArea(
        {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, info.dpiScale);
    info.targetFrameRate = Screen::TargetFrameRate();
    Screen::Configure(info);
    _redraw = true;
}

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
                break;
            case SDL_WINDOWEVENT_EXPOSED:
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

void SdlFrontEnd::Present() {
    const auto start = Clock::now();
    SDL_RenderPresent(_renderer);
    _cost.presentMs = MillisecondsSince(start);
    // Its time stamp is what start-up is measured by.
    if (_timings.Count() == 0) Log::Info("window: first frame presented");
    _timings.Add(_cost);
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
