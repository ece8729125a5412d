/*
 * Runs start-up as one reactive chain that Start builds and subscribes to: splash, consent, then
 * the game scene. Each later stage is created only when the one before it yields a value, so a
 * skipped stage must still yield one Unit or the chain would end there. The lambdas capture
 * `this`, and the one subscription that holds them is disposed in OnDestroy.
 */
#include "features/startup/api/LoadGame.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "features/startup/ConfigureApplication.h"
#include "features/startup/api/GDPR.h"
#include "ui/widgets/ButtonClickStream.h"

#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::GDPR;
using Velmo::Common::Rx::Observable;
using Velmo::Common::Rx::Unit;
using Velmo::Engine::Button;
using Velmo::Engine::Log;

LoadGame::LoadGame(Fields fields, StartupServices& services)
    : _progression(fields.progression),
      _animations(fields.animations),
      _gdprAnimation(std::move(fields.gdprAnimation)),
      _gdprActivate(std::move(fields.gdprActivate)),
      _gdprRefuse(std::move(fields.gdprRefuse)),
      _gdprClose(std::move(fields.gdprClose)),
      _canvasRaycaster(fields.canvasRaycaster),
      _applicationConfig(services.applicationConfig),
      _services(services) {
    _backPresses.Init(_backEnabled);
    _backEnabled.Initialize();
}

void LoadGame::Start() {
    // Off before anything plays, so the consent buttons take no clicks until AskConsent turns the
    // raycaster on.
    SetRaycasterEnabled(false);
    // Otherwise _bar stays null, which LoadGameScene reads as having no progress to show or wait
    // for.
    if (_progression != nullptr && _progression->IsFilled())
        _bar = &_progression->Owner().AddComponent<LoadingBarBehaviour>(*_progression);
    Velmo::Common::ConfigureApplication(_applicationConfig, _services.attribution);
    auto sequence = PlaySplash() | Rx::SelectMany([this](Unit) { return AskConsent(); }) |
                    Rx::SelectMany([this](Unit) { return LoadGameScene(); });
    // Progress is ignored here because LoadGameScene already passes it to the bar. An error in any
    // stage ends the chain, so the later stages do not run.
    _subscription = sequence.Subscribe(Rx::Observer<float>(
        [](float) {},
        [](std::exception_ptr error) { Log::Error("Loading stopped: {0}", Rx::ErrorText(error)); }));
}

void LoadGame::OnDestroy() {
    _subscription.Dispose();
}

Observable<Unit> LoadGame::PlaySplash() const {
    if (_animations == nullptr) return Rx::Return(Unit{});
    const Rx::AnimationData splash{_animations, {}};
    // Start calls this while composing the chain; Defer holds back Play until the subscription.
    // The lambda keeps its own copy of `splash`, since the local is gone by then.
    return Rx::Defer([splash] {
        splash.Play();
        return splash.WhilePlayingAsObservable();
    });
}

Observable<Unit> LoadGame::AskConsent() {
    if (!_gdprAnimation.HasAnimation() || !GDPR::ShouldShow(_services.settings)) return Rx::Return(Unit{});
    // With none of these buttons ConsentClicks would have no source at all, as the back key counts
    // only beside a Close button, and the chain would wait forever. The Unit lets loading go on
    // without an answer.
    if (_gdprActivate.empty() && _gdprRefuse.empty() && _gdprClose.empty()) {
        Log::Warning("The consent panel has no buttons: consent is not asked");
        return Rx::Return(Unit{});
    }
    _gdprAnimation.Play();
    // Clicks are accepted only once the opening animation has finished. Take(1) keeps the first
    // answer and drops the other click streams, so a second tap cannot record consent twice.
    return _gdprAnimation.WhilePlayingAsObservable() |
           Rx::DoOnNext([this](Unit) { SetRaycasterEnabled(true); }) |
           Rx::SelectMany([this](Unit) { return ConsentClicks() | Rx::Take(1); }) |
           Rx::Select([this](ConsentAnswer answer) {
               RecordConsent(answer);
               return Unit{};
           });
}

Observable<LoadGame::ConsentAnswer> LoadGame::ConsentClicks() {
    std::vector<Observable<ConsentAnswer>> clicks;
    // Tags each button's clicks with its answer. The buttons are dereferenced, so the lists must
    // hold no null.
    const auto answering = [&clicks](const std::vector<Button*>& buttons, ConsentAnswer answer) {
        for (Button* button : buttons)
            clicks.push_back(Velmo::ViewManager::ClickStreamOf(*button) |
                             Rx::Select([answer](Unit) { return answer; }));
    };
    answering(_gdprActivate, ConsentAnswer::Accept);
    answering(_gdprRefuse, ConsentAnswer::Refuse);
    answering(_gdprClose, ConsentAnswer::Close);
    // Without a Close button the back key is no answer, and the player has to accept or refuse.
    if (!_gdprClose.empty())
        clicks.push_back(Rx::From(_backPresses) | Rx::Select([](Unit) { return ConsentAnswer::Close; }));
    return Rx::FromVector(std::move(clicks)) | Rx::Merge();
}

void LoadGame::RecordConsent(ConsentAnswer answer) {
    SetRaycasterEnabled(false);
    const bool closed = answer == ConsentAnswer::Close;
    // Closing counts as whatever the configuration says: with gdprCloseIsAccepted true, Close
    // gives accepted = true and closed = true, while Refuse gives false and false.
    const bool accepted = closed ? _applicationConfig.gdprCloseIsAccepted : answer == ConsentAnswer::Accept;
    GDPR::SetAccepted(_services.settings, _services.analytics, accepted, closed);
}

Observable<float> LoadGame::LoadGameScene() {
    _services.notificationPermission.RequestPermission();
    // Without a bar the hand-over signal is ready at once; with one, Full() holds the built scene
    // back until the bar has filled.
    if (_bar == nullptr) return _services.gameScene.LoadAsync(Rx::Return(Unit{}));
    return _services.gameScene.LoadAsync(_bar->Full()) |
           Rx::DoOnNext([this](float progress) { _bar->ShowProgress(progress); });
}

void LoadGame::SetRaycasterEnabled(bool enabled) {
    if (_canvasRaycaster != nullptr) _canvasRaycaster->SetEnabled(enabled);
}
