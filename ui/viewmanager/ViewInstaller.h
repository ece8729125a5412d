// The bindings of one view, on its root object next to its ViewBehaviour: the view gets a
// context of its own under the scene's, holding its current-access stream, its access and back
// buttons, its device back handling, its intro animations and the controller that drives them.
#pragma once

#include "core/di/Container.h"
#include "core/di/IInstaller.h"
#include "core/streams/AnimationData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewByClickStream.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/viewmanager/ViewNativeBackActionStream.h"

#include <memory>
#include <vector>

namespace Velmo::ViewManager {

class ViewInstaller : public Engine::Component, public Common::DI::IInstaller {
public:
    struct Settings {
        // Buttons (anywhere in the scene) that open this view.
        std::vector<Engine::Button*> viewAccessButtons;
        std::vector<Engine::Button*> backButtons;
        std::vector<Common::Rx::AnimationData> introAnimations;
        bool useSimpleAccess = false;
        bool useSimpleBack = false;
        bool useStackedBack = false;
        // The device back key goes back (stacked when useStackedBack is set, else simple) ...
        bool androidBackMakeBack = false;
        // ... or, when androidBackMakeBack is off, shows androidBackGoToView.
        bool androidBackMakeGoToView = false;
        ViewBehaviour* androidBackGoToView = nullptr;
        // ... or, when neither is set, runs this.
        ViewBackAction androidBackAction;
    };

    explicit ViewInstaller(Settings settings);

    // Makes the view's context under `scene` (built, with the view manager's bindings), installs
    // this module into it, builds it and injects the view's behaviour. Once per installer.
    Common::DI::Container& CreateContext(Common::DI::Container& scene);
    Common::DI::Container* Context() const { return _context; }

    void InstallBindings(Common::DI::Container& container) override;

private:
    void InstallAccess(Common::DI::Container& container);
    void InstallBack(Common::DI::Container& container);
    void InstallDeviceBack(Common::DI::Container& container);

    std::vector<Engine::Button*> _viewAccessButtons;
    std::vector<Engine::Button*> _backButtons;
    std::vector<Common::Rx::AnimationData> _introAnimations;
    bool _useSimpleAccess;
    bool _useSimpleBack;
    bool _useStackedBack;
    bool _androidBackMakeBack;
    bool _androidBackMakeGoToView;
    ViewBehaviour* _androidBackGoToView;
    ViewBackAction _androidBackAction;

    ViewManager* _viewManager = nullptr;
    Common::DI::Container* _context = nullptr;
    std::unique_ptr<ViewByClickStream> _accessClicks;
    std::unique_ptr<ViewByClickStream> _backClicks;
};

}  // namespace Velmo::ViewManager
