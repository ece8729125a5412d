/*
 * Builds a view's own container from the settings given at construction. CreateContext looks up
 * the view manager, installs this module into a child of the scene's container, builds it and then
 * injects the behaviour. The bindings depend on which buttons, animations and flags were set, so a
 * view gets only the streams it asked for. The click streams belong to the installer, while the
 * container creates the streams that act on them.
 */
#include "ui/viewmanager/ViewInstaller.h"

#include "core/di/BindingError.h"
#include "engine/scene/GameObject.h"
#include "ui/viewmanager/CurrentViewAccessStream.h"
#include "ui/viewmanager/SimpleAndroidViewBackStream.h"
#include "ui/viewmanager/SimpleAndroidViewGoToViewStream.h"
#include "ui/viewmanager/SimpleViewAccessedStream.h"
#include "ui/viewmanager/SimpleViewBackStream.h"
#include "ui/viewmanager/StackedAndroidViewBackStream.h"
#include "ui/viewmanager/StackedViewBackStream.h"
#include "ui/viewmanager/ViewContextDisposable.h"
#include "ui/viewmanager/ViewController.h"

namespace Velmo::ViewManager {

namespace DI = Common::DI;

ViewInstaller::ViewInstaller(Settings settings)
    : _viewAccessButtons(std::move(settings.viewAccessButtons)),
      _backButtons(std::move(settings.backButtons)),
      _introAnimations(std::move(settings.introAnimations)),
      _useSimpleAccess(settings.useSimpleAccess),
      _useSimpleBack(settings.useSimpleBack),
      _useStackedBack(settings.useStackedBack),
      _androidBackMakeBack(settings.androidBackMakeBack),
      _androidBackMakeGoToView(settings.androidBackMakeGoToView),
      _androidBackGoToView(settings.androidBackGoToView),
      _androidBackAction(std::move(settings.androidBackAction)) {}

DI::Container& ViewInstaller::CreateContext(DI::Container& scene) {
    if (_context != nullptr) throw DI::BindingError("The context of " + Owner().Path() + " exists already");
    // Has to come before Install: InstallBindings throws without the manager and asks it for view
    // indices.
    _viewManager = &scene.Resolve<ViewManager>();
    DI::Container& context = scene.CreateChild();
    context.Install(*this);
    context.Build();
    if (auto* behaviour = Owner().GetComponent<ViewBehaviour>()) context.Inject(*behaviour);
    // Stored last, so a call that threw earlier does not count as having made the context.
    _context = &context;
    return context;
}

void ViewInstaller::InstallBindings(DI::Container& container) {
    auto* behaviour = Owner().GetComponent<ViewBehaviour>();
    if (behaviour == nullptr || _viewManager == nullptr)
        throw DI::BindingError(Owner().Path() + " needs a ViewBehaviour and a view manager for its context");
    container.BindInstance(*behaviour);
    container.Bind<Common::Rx::CompositeDisposable>().To<ViewContextDisposable>().AsSingle().NonLazy();
    container.Bind<ICurrentViewAccessStream>().To<CurrentViewAccessStream>().AsCached().NonLazy();
    // The index is looked up once, here, and is -1 when the behaviour is in no entry of the
    // manager's table.
    container.BindInstance(_viewManager->GetViewIndex(*behaviour)).WithId("currentViewIndex");
    InstallAccess(container);
    InstallBack(container);
    InstallDeviceBack(container);
    if (!_introAnimations.empty()) container.BindInstance(_introAnimations);
    container.BindInterfacesAndSelfTo<ViewController>().AsSingle().NonLazy();
}

void ViewInstaller::InstallAccess(DI::Container& container) {
    // Without access buttons nothing is bound, even when _useSimpleAccess is set.
    if (_viewAccessButtons.empty()) return;
    _accessClicks = std::make_unique<ViewByClickStream>(_viewAccessButtons);
    container.Bind<IViewAccessByClickStream>().FromInstance(*_accessClicks);
    if (_useSimpleAccess)
        container.Bind<IViewAccessedStream>().To<SimpleViewAccessedStream>().AsSingle().NonLazy();
}

void ViewInstaller::InstallBack(DI::Container& container) {
    if (_backButtons.empty()) return;
    _backClicks = std::make_unique<ViewByClickStream>(_backButtons);
    container.Bind<IViewBackByClickStream>().FromInstance(*_backClicks);
    // Stacked wins when both flags are set. With neither, the clicks are bound but no
    // IViewBackStream is.
    if (_useStackedBack) {
        container.Bind<IViewBackStream>().To<StackedViewBackStream>().AsSingle().NonLazy();
    } else if (_useSimpleBack) {
        container.Bind<IViewBackStream>().To<SimpleViewBackStream>().AsSingle().NonLazy();
    }
}

// The desktop build handles the device back key as the phone does (Escape, or the mouse's back
// button, is the back key).
void ViewInstaller::InstallDeviceBack(DI::Container& container) {
    // At most one device back stream is bound, and the first match wins: with _androidBackMakeBack
    // and _androidBackMakeGoToView both true, the fixed target is ignored. _useStackedBack counts
    // here even for a view with no back buttons.
    if (_androidBackMakeBack) {
        if (_useStackedBack) {
            container.Bind<IViewNativeBackStream>().To<StackedAndroidViewBackStream>().AsSingle().NonLazy();
        } else {
            container.Bind<IViewNativeBackStream>().To<SimpleAndroidViewBackStream>().AsSingle().NonLazy();
        }
    } else if (_androidBackMakeGoToView) {
        // A missing target is bound as -1, the same value GetViewIndex gives for a behaviour
        // outside the table.
        container
            .BindInstance(_androidBackGoToView != nullptr ? _viewManager->GetViewIndex(*_androidBackGoToView)
                                                          : -1)
            .WithId("AndroidBackViewIndexId");
        container.Bind<IViewNativeBackStream>().To<SimpleAndroidViewGoToViewStream>().AsSingle().NonLazy();
    } else if (_androidBackAction) {
        container.BindInstance(_androidBackAction).WithId("AndroidBackAction");
        container.Bind<IViewNativeBackStream>().To<ViewNativeBackActionStream>().AsSingle().NonLazy();
    }
}

}  // namespace Velmo::ViewManager
