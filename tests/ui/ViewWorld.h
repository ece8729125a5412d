// A scene of plain views for view-manager tests: a frame loop with input and tweens, one
// full-screen canvas per view (camera, raycaster, behaviour, installer, an intro animation and a
// back button on the view), the buttons that open each view on an object outside every view,
// and the containers composed as the game composes them.
#pragma once

#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/testing/Recorder.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewHistoryStream.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewInstaller.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/viewmanager/ViewManagerInstaller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ViewTesting {

namespace Engine = Velmo::Engine;
namespace Rx = Velmo::Common::Rx;
namespace di = Velmo::Common::DI;
namespace VM = Velmo::ViewManager;
using Action = VM::ViewManager::Action;
using History = std::vector<VM::ViewChangeData>;

// Also the divisor in AddClip: at time 0.25 a clip has its group at alpha 0.5.
inline constexpr float IntroLength = 0.5F;

// The defaults give a view that opens, plays an intro and goes back through the history, with no
// capture. A test changes just the options it is about.
struct ViewOptions {
    // Without a behaviour the view also gets no installer, whatever withInstaller says, and the
    // behaviour settings below go unused. The intro and capture objects are still made.
    bool withBehaviour = true;
    // Without it the open and back buttons exist, but nothing here connects them to the manager.
    bool withInstaller = true;
    bool stackedBack = true;
    bool simpleBack = false;
    bool deviceBack = true;
    // Device back to a fixed view instead of going back (-1: off).
    int deviceBackGoTo = -1;
    bool intro = true;
    bool capture = false;
    // Takes effect only together with capture, since the clip is put on the capture object.
    bool captureAnimation = false;
    bool noNewCaptureOnBack = false;
    bool noIntroAnimationOnBack = false;
    bool noIntroAnimationOnIgnore = false;
    bool filterUncaptured = true;
    Engine::Color colorTo = Engine::Color::White();
    float duration = 0;
};

// Plain pointers to objects that the scene owns, so they must not be used after the world is gone.
// The behaviour, capture and two animation pointers stay null when the options leave those parts
// out.
struct ViewParts {
    Engine::GameObject* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GraphicRaycaster* raycaster = nullptr;
    VM::ViewBehaviour* behaviour = nullptr;
    Engine::Button* open = nullptr;
    Engine::Button* back = nullptr;
    Engine::Image* capture = nullptr;
    Engine::AnimationPlayer* intro = nullptr;
    Engine::AnimationPlayer* captureAnimation = nullptr;
    // Posed by the intro clip: 0 at its start, 1 at its end.
    Engine::CanvasGroup* introPose = nullptr;
};

class ViewWorld {
public:
    // Member order matters here. The loop precedes what is constructed from it, and the containers
    // at the end of the class are destroyed before the scene whose objects they refer to.
    Engine::Screen screen;
    Engine::FrameLoop loop;
    Engine::InputSystem input{loop};
    Engine::Scene scene{"views", loop};
    Engine::TweenRunner tweens{loop};
    std::vector<ViewParts> views;
    VM::ViewManager* manager = nullptr;
    Rx::Testing::Recorder<VM::ViewChangeData> changes;
    Rx::Testing::Recorder<History> history;

    using ExtraBindings = std::function<void(ViewWorld&, di::Container&)>;

    // `extra` adds scene bindings before the scene container is built.
    explicit ViewWorld(const std::vector<ViewOptions>& options, int startupView = 0,
                       const ExtraBindings& extra = {}) {
        // Created before the views because AddView hangs the open buttons on it.
        _controls = &scene.CreateObject("controls");
        for (std::size_t i = 0; i < options.size(); ++i)
            views.push_back(AddView(static_cast<int>(i), options[i]));
        // A view's number is its position in this table, which matches its position in options and
        // views. A view without a behaviour is entered with a null one.
        std::vector<VM::View> table;
        for (const auto& parts : views)
            table.push_back(VM::View{parts.canvas, parts.camera, parts.behaviour});
        manager = &scene.CreateObject("manager").AddComponent<VM::ViewManager>(std::move(table), startupView);
        // A second pass, because deviceBackGoTo may name a later view: view 0 with deviceBackGoTo
        // 2 reads views[2].behaviour, which exists only once the first loop has finished.
        for (std::size_t i = 0; i < options.size(); ++i) AddInstaller(views[i], options[i]);
        _application.BindInstance(_disposable);
        _application.Build();
        _scene = &_application.CreateChild();
        // Held as a member because it is needed twice: for the bindings before the build, and for
        // the view contexts after it.
        _viewManagerInstaller = std::make_unique<VM::ViewManagerInstaller>(*manager);
        _scene->Install(*_viewManagerInstaller);
        if (extra) extra(*this, *_scene);
        _scene->Build();
        // Both recorders subscribe before the view contexts are created, so that whatever the
        // streams send from then on is recorded.
        _scene->Resolve<VM::IViewChangedStream>().Subscribe(changes.AsObserver());
        _scene->Resolve<VM::IViewHistoryStream>().Subscribe(history.AsObserver());
        _viewManagerInstaller->CreateViewContexts(*_scene);
    }

    // Runs before any member is destroyed, so whatever the container disposes of still finds the
    // manager, scene and loop alive.
    ~ViewWorld() { _application.Dispose(); }

    di::Container& SceneContainer() { return *_scene; }
    int Current() const { return manager->CurrentView(); }
    // Takes the last recorded value, so something must have been recorded first. The same goes for
    // LastChange.
    const History& LatestHistory() const { return history.Values().back(); }
    const VM::ViewChangeData& LastChange() const { return changes.Values().back(); }

    // Clicks view `index`'s access button and runs the frame.
    void Open(int index) {
        views[index].open->Click();
        loop.Step();
    }
    // Clicks the back button of view `index`; false when the button did not take it.
    bool Back(int index) {
        // The result is kept from the click itself; the frame runs even when the button refused
        // it.
        const bool clicked = views[index].back->Click();
        loop.Step();
        return clicked;
    }
    // Only queues the key. Unlike Open and Back it runs no frame, so the caller can add more
    // events to the same frame before stepping.
    void PressBackKey() {
        input.Enqueue(Engine::InputEvent::KeyDown(Engine::Key::Escape));
        input.Enqueue(Engine::InputEvent::KeyUp(Engine::Key::Escape));
    }

private:
    // Builds the object tree of one view and records its parts. Connecting the buttons is left to
    // AddInstaller, which needs the parts of other views too.
    ViewParts AddView(int index, const ViewOptions& options) {
        ViewParts parts;
        parts.root = &scene.CreateObject("view" + std::to_string(index));
        parts.root->AddComponent<Engine::RectTransform>();
        parts.canvas = &parts.root->AddComponent<Engine::Canvas>();
        parts.raycaster = &parts.root->AddComponent<Engine::GraphicRaycaster>();
        parts.camera = &parts.root->CreateChild("camera").AddComponent<Engine::Camera>();
        parts.canvas->worldCamera = parts.camera;
        parts.introPose = &parts.root->AddComponent<Engine::CanvasGroup>();
        parts.back = &AddButton(*parts.root, "back");
        parts.open = &AddButton(*_controls, "open" + std::to_string(index));
        if (options.intro) parts.intro = &AddClip(*parts.root, "intro");
        if (options.capture) {
            auto& capture = parts.root->CreateChild("capture");
            capture.AddComponent<Engine::RectTransform>().Stretch();
            parts.capture = &capture.AddComponent<Engine::Image>();
            // The capture object gets no canvas group here, so this clip runs for its length
            // without posing anything.
            if (options.captureAnimation) parts.captureAnimation = &AddClip(capture, "captureFade");
        }
        // The parts made so far are still returned, so the view can be entered in the manager's
        // table with no behaviour.
        if (!options.withBehaviour) return parts;
        VM::ViewBehaviour::Settings settings;
        settings.raycasters = {parts.raycaster};
        settings.capture = parts.capture;
        settings.captureAnimation = parts.captureAnimation;
        settings.colorTo = options.colorTo;
        settings.duration = options.duration;
        settings.filterUncaptured = options.filterUncaptured;
        settings.noNewCaptureOnBack = options.noNewCaptureOnBack;
        settings.noIntroAnimationOnBack = options.noIntroAnimationOnBack;
        settings.noIntroAnimationOnIgnore = options.noIntroAnimationOnIgnore;
        parts.behaviour = &parts.root->AddComponent<VM::ViewBehaviour>(settings);
        return parts;
    }

    // Turns the options into installer settings. The views must all be added before the first
    // call, both for the lookup of a target view and because parts refers into the views vector,
    // which must not grow meanwhile.
    void AddInstaller(ViewParts& parts, const ViewOptions& options) {
        if (parts.behaviour == nullptr || !options.withInstaller) return;
        VM::ViewInstaller::Settings settings;
        settings.viewAccessButtons = {parts.open};
        settings.backButtons = {parts.back};
        if (parts.intro != nullptr) settings.introAnimations = {Rx::AnimationData{parts.intro, ""}};
        settings.useSimpleAccess = true;
        settings.useStackedBack = options.stackedBack;
        settings.useSimpleBack = options.simpleBack;
        // A fixed target wins over going back. With deviceBackGoTo at -1 the device key goes back
        // if deviceBack is set; with 2 it goes to view 2, even when deviceBack is false.
        settings.androidBackMakeBack = options.deviceBack && options.deviceBackGoTo < 0;
        settings.androidBackMakeGoToView = options.deviceBackGoTo >= 0;
        if (options.deviceBackGoTo >= 0)
            settings.androidBackGoToView = views[options.deviceBackGoTo].behaviour;
        parts.root->AddComponent<VM::ViewInstaller>(settings);
    }

    static Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name) {
        auto& object = parent.CreateChild(name);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    // A clip that poses the canvas group of its object from 0 to 1.
    static Engine::AnimationPlayer& AddClip(Engine::GameObject& object, const std::string& name) {
        auto& player = object.AddComponent<Engine::AnimationPlayer>();
        // The group is looked up on every call instead of being captured, and an object without
        // one is left alone.
        player.AddClip({name, IntroLength, Engine::WrapMode::Once, [](Engine::GameObject& posed, float time) {
                            if (auto* group = posed.GetComponent<Engine::CanvasGroup>())
                                group->alpha = time / IntroLength;
                        }});
        return player;
    }

    Engine::GameObject* _controls = nullptr;
    // Bound into the application container as an instance, so it is declared before the container
    // and outlives it.
    Rx::CompositeDisposable _disposable;
    di::Container _application;
    di::Container* _scene = nullptr;
    std::unique_ptr<VM::ViewManagerInstaller> _viewManagerInstaller;
};

// The expected value for comparisons with recorded changes. The action is stored as text, so its
// name is taken from the manager and not spelled out in the tests.
inline VM::ViewChangeData Change(int viewIn, int viewOut, Action action) {
    return {viewIn, viewOut, std::string(VM::ViewManager::ActionName(action))};
}

}  // namespace ViewTesting

namespace Velmo::ViewManager {
// Readable failures.
inline void PrintTo(const ViewChangeData& data, std::ostream* out) {
    *out << ToString(data);
}
}  // namespace Velmo::ViewManager
