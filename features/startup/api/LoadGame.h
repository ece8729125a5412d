// The loading scene's component: configures the application, plays the splash, asks a
// first-time player for advertising consent (the back key closes the panel), then loads the game
// scene, showing its progress on the loading bar, which fills before the game scene shows. What
// it started ends when it is destroyed.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/Observable.h"
#include "core/streams/AnimationData.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "features/startup/LoadingBarBehaviour.h"
#include "features/startup/api/StartupServices.h"
#include "ui/viewmanager/NativeBackClickEnableStream.h"
#include "ui/viewmanager/OnNativeBackClickedAsObservable.h"

#include <vector>

class LoadGame final : public Velmo::Engine::Component {
public:
    // The scene's objects, each optional.
    struct Fields {
        // Used only if it is a filled image: a loading bar is added to its object.
        Velmo::Engine::Image* progression = nullptr;
        Velmo::Engine::AnimationPlayer* animations = nullptr;
        // Without a player the consent panel is never shown.
        Velmo::Common::Rx::AnimationData gdprAnimation;
        std::vector<Velmo::Engine::Button*> gdprActivate;
        std::vector<Velmo::Engine::Button*> gdprRefuse;
        std::vector<Velmo::Engine::Button*> gdprClose;
        // Off except while the consent panel waits for an answer.
        Velmo::Engine::GraphicRaycaster* canvasRaycaster = nullptr;
    };

    LoadGame(Fields fields, StartupServices& services);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class ConsentAnswer { Refuse = -1, Close = 0, Accept = 1 };

    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> PlaySplash() const;
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> AskConsent();
    Velmo::Common::Rx::Observable<ConsentAnswer> ConsentClicks();
    void RecordConsent(ConsentAnswer answer);
    Velmo::Common::Rx::Observable<float> LoadGameScene();
    void SetRaycasterEnabled(bool enabled);

    Velmo::Engine::Image* _progression;
    LoadingBarBehaviour* _bar = nullptr;
    Velmo::Engine::AnimationPlayer* _animations;
    Velmo::Common::Rx::AnimationData _gdprAnimation;
    std::vector<Velmo::Engine::Button*> _gdprActivate;
    std::vector<Velmo::Engine::Button*> _gdprRefuse;
    std::vector<Velmo::Engine::Button*> _gdprClose;
    Velmo::Engine::GraphicRaycaster* _canvasRaycaster;
    const Velmo::Common::ApplicationConfig& _applicationConfig;
    StartupServices& _services;
    // The back key closes the panel, as its Close buttons do.
    Velmo::Android::NativeBackClickEnableStream _backEnabled;
    Velmo::Android::OnNativeBackClickedAsObservable _backPresses;
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
