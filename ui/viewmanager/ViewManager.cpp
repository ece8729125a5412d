/*
 * Keeps a table of views and moves between them by index, canvas or behaviour. The GoToView
 * overloads reduce their arguments to a canvas and an action string, and the last overload does
 * the switch: optional capture, everything off, one view on, hide and show calls, then the
 * notification. _currentView is the state they share; the capture stays in _renderToTexture until
 * a later capturing switch replaces it. Init supplies the streams, and a switch made before it is
 * not published. Views are often passed as copies, so flags are written through Entry to reach the
 * table.
 */
#include "ui/viewmanager/ViewManager.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/ScreenCaptureRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTag.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "ui/viewmanager/ViewBehaviour.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Velmo::ViewManager {

namespace {

constexpr int CaptureDepthBuffer = 24;
constexpr int CaptureAntiAliasing = 2;

bool InTable(int index, int count) {
    return index >= 0 && index < count;
}

// Culls the tagged graphics for the time of one capture.
class UncapturedCulling {
public:
    UncapturedCulling() {
        for (auto* tag : Engine::ObjectTag::FindWithTag(Engine::ObjectTag::Uncaptured)) {
            // Only tags that sit beside a Graphic are culled and remembered, so the destructor
            // touches no others.
            if (tag->Owner().GetComponent<Engine::Graphic>() == nullptr) continue;
            tag->culled = true;
            _culled.emplace_back(tag);
        }
    }
    ~UncapturedCulling() {
        for (auto& tag : _culled) {
            // A tag may have been destroyed since the constructor ran, hence the lookup through
            // its Ref.
            if (auto* live = tag.Get()) live->culled = false;
        }
    }
    UncapturedCulling(const UncapturedCulling&) = delete;
    UncapturedCulling& operator=(const UncapturedCulling&) = delete;

private:
    std::vector<Engine::Ref<Engine::ObjectTag>> _culled;
};

}  // namespace

std::string_view ViewManager::ActionName(Action action) {
    switch (action) {
        case Action::Click:
            return "Click";
        case Action::Auto:
            return "Auto";
        case Action::Back:
            return "Back";
        case Action::Start:
            return "Start";
        case Action::Reset:
            return "Reset";
        case Action::Editor:
            return "Editor";
        case Action::Ignore:
            return "Ignore";
    }
    // Reached only by a value cast from outside the enum.
    return "";
}

ViewManager::ViewManager(std::vector<View> views, int startupView)
    : _views(std::move(views)), _startupView(startupView) {}

void ViewManager::Init(IVIewStreamWrapper& viewStreamWrapper,
                       Android::INativeBackClickEnableStream& nativeBackClickEnableStream) {
    _viewStreamWrapper = &viewStreamWrapper;
    _nativeBackClickEnableStream = &nativeBackClickEnableStream;
}

void ViewManager::Awake() {
    for (auto& view : _views) {
        // Every canvas stays on until Start, whose switch leaves one view enabled. If the startup
        // index is outside the table, Start returns early and they all remain on.
        if (auto* canvas = view.canvas.Get()) canvas->SetEnabled(true);
    }
}

void ViewManager::Start() {
    if (!InTable(_startupView, ViewCount())) {
        Engine::Log::Error("Startup view {0} is not in the table of {1} views", _startupView, ViewCount());
        return;
    }
    // _currentView is still 0 here, so this first switch treats view 0 as the outgoing one: with
    // startup view 2 it publishes 2, 0 and "Ignore".
    GoToView(_views[_startupView].canvas.Get(), Action::Ignore, false, true);
}

View ViewManager::GetView(int index) const {
    return InTable(index, ViewCount()) ? _views[index] : View{};
}

int ViewManager::GetViewIndex(const ViewBehaviour& behaviour) const {
    // Compares addresses, so it finds this very behaviour object, not an equal one.
    const auto found = std::find_if(_views.begin(), _views.end(),
                                    [&](const View& view) { return view.behaviour.Get() == &behaviour; });
    return found == _views.end() ? -1 : static_cast<int>(found - _views.begin());
}

void ViewManager::AskShowView(int idx, Action action) {
    if (auto* behaviour = GetView(idx).behaviour.Get()) {
        behaviour->AskShowView(action);
        return;
    }
    Engine::Log::Warning("AskForView need a behaviour, calling fallback");
    // An index outside the table lands here too: GetView returns an empty view with no behaviour,
    // its canvas is null, and the switch re-shows the current view.
    GoToView(idx, action, true, true);
}

void ViewManager::GoToView(int idx, bool captureOldView, bool removeUncaptured) {
    GoToView(idx, std::string(), captureOldView, removeUncaptured);
}

void ViewManager::GoToView(int idx, Action action, bool captureOldView, bool removeUncaptured) {
    GoToView(idx, std::string(ActionName(action)), captureOldView, removeUncaptured);
}

void ViewManager::GoToView(int idx, const std::string& action, bool captureOldView, bool removeUncaptured) {
    GoToView(GetView(idx).canvas.Get(), action, captureOldView, removeUncaptured);
}

void ViewManager::GoToView(Engine::Canvas* canvas, Action action, bool captureOldView,
                           bool removeUncaptured) {
    GoToView(canvas, std::string(ActionName(action)), captureOldView, removeUncaptured);
}

void ViewManager::GoToView(ViewBehaviour& behaviour, Action action, bool captureOldView,
                           bool removeUncaptured) {
    // An unknown behaviour gives index -1, then an empty view and a null canvas, so the current
    // view is shown again.
    GoToView(GetView(GetViewIndex(behaviour)).canvas.Get(), action, captureOldView, removeUncaptured);
}

// With three views and view 0 current, going to index 2 with Click and a capture renders view 0,
// disables all three, sets _currentView to 2, enables it and publishes 2, 0 and "Click".
void ViewManager::GoToView(Engine::Canvas* canvas, const std::string& action, bool captureOldView,
                           bool removeUncaptured) {
    // Saved before the loop below overwrites _currentView; the hide and show calls and the
    // notification need the old index.
    const int viewOut = _currentView;
    const View oldView = GetView(viewOut);
    if (captureOldView) {
        // Emptying the member first means that a capture which then fails for lack of a camera
        // leaves null, not a texture already given back. Without captureOldView the earlier
        // texture is kept.
        Engine::RenderTexture::ReleaseTemporary(std::exchange(_renderToTexture, nullptr));
        // Must come before the loop below, which turns off the outgoing camera and canvas.
        TakeScreenCapture(oldView, removeUncaptured);
    }
    for (std::size_t i = 0; i < _views.size(); ++i) {
        EnableView(_views[i], false);
        // The loop has no early exit because every view must be disabled; if two entries share a
        // canvas, the last one becomes current.
        if (canvas != nullptr && _views[i].canvas.Get() == canvas) _currentView = static_cast<int>(i);
    }
    // Enabling waits for the whole loop, or a later entry sharing this view's camera or canvas
    // would switch it off again. The range check covers an empty table, where _currentView is
    // still 0.
    if (InTable(_currentView, ViewCount())) EnableView(_views[_currentView], true);
    const View newView = GetView(_currentView);
    // The old view is hidden before the new one is shown, and each is told about the other. When
    // the current view is re-shown, both are the same entry.
    oldView.HideView(newView, *this);
    newView.ShowView(oldView, *this);
    if (_viewStreamWrapper != nullptr) _viewStreamWrapper->NotifyViewChanged(_currentView, viewOut, action);
}

void ViewManager::TakeScreenCapture(int viewIdx) {
    TakeScreenCapture(GetView(viewIdx), true);
}

void ViewManager::TakeScreenCapture(const View& view, bool removeUncaptured) {
    auto* camera = view.camera.Get();
    if (camera == nullptr) {
        Engine::Log::Warning("A view without a camera cannot be captured");
        return;
    }
    _renderToTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::Width(), Engine::Screen::Height(),
                                                           CaptureDepthBuffer, CaptureAntiAliasing);
    const auto& scheduler = Owner().GetScene().Loop().GetScheduler();
    // The index is -1 when the view equals no table entry.
    _renderToTexture->capturedView = IndexOf(view);
    _renderToTexture->capturedAt = scheduler.Now();
    _renderToTexture->capturedFrame = scheduler.FrameCount();
    Engine::ScreenCaptureRequest request{*_renderToTexture, *camera};
    // Declared outside the if so that the culling lasts through Render; the destructor lifts it
    // when the function returns.
    std::optional<UncapturedCulling> culling;
    if (removeUncaptured) {
        // Clears one layer's bit and keeps the rest of the mask; the tagged graphics are culled
        // separately on the next line.
        request.cullingMask &= ~(1U << Engine::ObjectTag::UncapturedLayer);
        culling.emplace();
    }
    if (auto* renderer = Engine::IScreenCaptureRenderer::Current()) renderer->Render(request);
}

void ViewManager::EnableView(const View& view, bool isEnable) {
    if (auto* camera = view.camera.Get()) camera->SetEnabled(isEnable);
    if (auto* canvas = view.canvas.Get()) canvas->SetEnabled(isEnable);
    // The flag goes to the table's own entry, since a flag set on a copy such as GetView returns
    // would be lost.
    if (auto* entry = Entry(view)) entry->SetLocalRaycastEnabled(isEnable);
}

void ViewManager::SetRaycastEnabled(bool enabled) {
    // This is the global flag; EnableView sets the local one, so a view switch does not itself
    // lift the block.
    for (auto& view : _views) view.SetGlobalRaycastEnabled(enabled);
    if (_nativeBackClickEnableStream != nullptr) _nativeBackClickEnableStream->OnNext(enabled);
}

int ViewManager::IndexOf(const View& view) const {
    const auto found = std::find(_views.begin(), _views.end(), view);
    return found == _views.end() ? -1 : static_cast<int>(found - _views.begin());
}

View* ViewManager::Entry(const View& view) {
    const int index = IndexOf(view);
    return index < 0 ? nullptr : &_views[index];
}

}  // namespace Velmo::ViewManager
