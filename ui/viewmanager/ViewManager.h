// Switches between the game's views by index: exactly one view is enabled at a time. Each switch
// can first capture the outgoing screen so the incoming view cross-fades over it, and is
// published as a view change. It also blocks input for every view at once (and the device back
// key with it) while something plays that must not be interrupted.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "ui/viewmanager/INativeBackClickEnableStream.h"
#include "ui/viewmanager/IVIewStreamWrapper.h"
#include "ui/viewmanager/View.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::ViewManager {

class ViewManager : public Engine::Component {
public:
    // Why a switch happened; a view change carries the value's name.
    enum class Action { Click = 0, Auto = 1, Back = 2, Start = 3, Reset = 4, Editor = 5, Ignore = 6 };
    static std::string_view ActionName(Action action);

    // `views` in the order of the view indices; `startupView` is shown when the manager starts.
    ViewManager(std::vector<View> views, int startupView);

    void Init(IVIewStreamWrapper& viewStreamWrapper,
              Android::INativeBackClickEnableStream& nativeBackClickEnableStream);

    // The entry, or an empty view for an index outside the table.
    View GetView(int index) const;
    // The first index whose behaviour is `behaviour`, else -1.
    int GetViewIndex(const ViewBehaviour& behaviour) const;
    int CurrentView() const { return _currentView; }
    int ViewCount() const { return static_cast<int>(_views.size()); }

    // Shows view `idx` through its behaviour (which decides about the capture).
    void AskShowView(int idx, Action action);

    void GoToView(int idx, bool captureOldView, bool removeUncaptured);
    void GoToView(int idx, Action action, bool captureOldView, bool removeUncaptured);
    void GoToView(int idx, const std::string& action, bool captureOldView, bool removeUncaptured);
    void GoToView(Engine::Canvas* canvas, Action action, bool captureOldView, bool removeUncaptured);
    void GoToView(ViewBehaviour& behaviour, Action action, bool captureOldView, bool removeUncaptured);
    // The switch itself. A canvas that is in no entry re-shows the current view.
    void GoToView(Engine::Canvas* canvas, const std::string& action, bool captureOldView,
                  bool removeUncaptured);

    void TakeScreenCapture(int viewIdx);
    void TakeScreenCapture(const View& view, bool removeUncaptured);
    // Camera and canvas on or off; input follows through the entry's local flag.
    void EnableView(const View& view, bool isEnable);
    std::shared_ptr<Engine::RenderTexture> GetPreviousRenderedTexture() const { return _renderToTexture; }
    // Blocks or unblocks input for every view, and the device back key.
    void SetRaycastEnabled(bool enabled);

protected:
    void Awake() override;
    void Start() override;

private:
    int IndexOf(const View& view) const;
    // The table entry equal to `view`, whose flags are the ones that count.
    View* Entry(const View& view);

    std::vector<View> _views;
    int _startupView;
    int _currentView = 0;
    std::shared_ptr<Engine::RenderTexture> _renderToTexture;
    IVIewStreamWrapper* _viewStreamWrapper = nullptr;
    Android::INativeBackClickEnableStream* _nativeBackClickEnableStream = nullptr;
};

}  // namespace Velmo::ViewManager
