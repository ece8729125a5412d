// The preference bindings as the game scene composes them, without screens: the logged player,
// the six language buttons and the three switches on a scene, a haptics stand-in that records
// what it plays, and the board's vibration requests as a subject the test pushes into.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/subjects/Subject.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "features/preferences/api/PreferenceControllersInstaller.h"
#include "features/preferences/api/PreferenceStreamsInstaller.h"
#include "features/user/api/UserInstaller.h"
#include "game/feedback/IHaptics.h"
#include "game/feedback/IUserWantsToUseVibration.h"
#include "game/user/User.h"
#include "ui/widgets/ImprovedToggle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace PreferencesTest {

namespace Rx = Velmo::Common::Rx;

class RecordingHaptics final : public IHaptics {
public:
    explicit RecordingHaptics(bool supported) : _supported(supported) {}
    bool IsSupported() const override { return _supported; }
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;

private:
    bool _supported;
};

class VibrationRequests final : public IUserWantsToUseVibration {
public:
    Rx::Disposable Subscribe(Rx::Observer<HapticKind> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::Subject<HapticKind> subject;
};

class PreferencesWorld {
public:
    struct Options {
        bool defaultVibrationOn = false;
        bool hapticsSupported = true;
    };

    // `store` must outlive the world; it becomes the settings store of the run.
    PreferencesWorld(Velmo::Engine::ISettingsStore& store, Options options);
    ~PreferencesWorld();

    // In the order of the language table: English, German, French, Italian, Spanish, Portuguese.
    Velmo::Engine::Button& LanguageButton(std::size_t index) { return *_languages[index]; }
    ImprovedToggle& Toggle(const std::string& id) { return _scene->Resolve<ImprovedToggle>(id); }
    std::shared_ptr<Velmo::Common::User::User> LoggedUser();
    template <typename T>
    T& Resolve() {
        return _scene->Resolve<T>();
    }

    Velmo::Common::PlayerPrefsStream prefs;
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene scene{"preferences", loop};
    Velmo::Common::ApplicationConfig config;
    Velmo::Engine::Localization localization;
    RecordingHaptics haptics;
    VibrationRequests vibrationRequests;

private:
    ImprovedToggle& AddToggle(const std::string& name);

    Rx::CompositeDisposable _disposable;
    Velmo::Common::DI::Container _application;
    Velmo::Common::DI::Container* _scene = nullptr;
    Velmo::Common::User::UserInstaller _user;
    PreferenceStreamsInstaller _streams;
    PreferenceControllersInstaller _controllers;
    std::array<Velmo::Engine::Button*, 6> _languages{};
};

}  // namespace PreferencesTest
