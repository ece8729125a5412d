/*
 * Composes the preference features in two nested containers over a caller's settings store, so
 * that a test can work the controls directly. The outer container gets the logged player's
 * services, the configuration and the localization; the child gets the language buttons, the
 * switches, the haptics and the vibration requests. Controls are created and bound before the user
 * installer runs with the preference installers attached, and one frame is stepped after the
 * build. Teardown goes the other way, child first.
 */
#include "tests/features/preferences/PreferencesWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/preferences/api/LanguageButtons.h"
#include "features/user/api/LoggedUserInstaller.h"
#include "game/user/IUserLoggedStream.h"

namespace PreferencesTest {

PreferencesWorld::PreferencesWorld(Velmo::Engine::ISettingsStore& store, Options options)
    : prefs(store),
      localization(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"),
      haptics(options.hapticsSupported) {
    config.defaultVibrationOnAndroid = options.defaultVibrationOn;
    _application.Install<Velmo::Common::User::LoggedUserInstaller>();
    _application.BindInstance(config);
    _application.BindInstance(localization);
    _application.BindInstance(_disposable);
    _application.Build();

    _scene = &_application.CreateChild();
    for (std::size_t i = 0; i < _languages.size(); ++i) {
        _languages[i] =
            &scene.CreateObject(std::string(LanguageButtons::Ids[i])).AddComponent<Velmo::Engine::Button>();
        _scene->BindInstance(*_languages[i]).WithId(std::string(LanguageButtons::Ids[i]));
    }
    for (const char* id : {"ToggleSound", "ToggleVibration", "ToggleGDPR"})
        _scene->BindInstance(AddToggle(id)).WithId(id);
    _scene->Bind<IHaptics>().FromInstance(haptics);
    _scene->Bind<IUserWantsToUseVibration>().FromInstance(vibrationRequests);
    // The user installer holds plain pointers to these two members, so they are set before Install
    // and must live as long as it does.
    _user.features.preferenceStreams = &_streams;
    _user.features.preferenceControllers = &_controllers;
    _user.bindHintByClick = _user.bindHintByClickSimple = false;
    _scene->Install(_user);
    _scene->Build();
    loop.Step();
}

PreferencesWorld::~PreferencesWorld() {
    // The child resolves services from its parent, so it has to go first.
    _scene->Dispose();
    _application.Dispose();
}

ImprovedToggle& PreferencesWorld::AddToggle(const std::string& name) {
    auto& object = scene.CreateObject(name);
    object.AddComponent<Velmo::Engine::RectTransform>();
    ImprovedToggle::Settings settings;
    settings.slider = &object.AddComponent<Velmo::Engine::Slider>();
    return object.AddComponent<ImprovedToggle>(settings);
}

std::shared_ptr<Velmo::Common::User::User> PreferencesWorld::LoggedUser() {
    std::shared_ptr<Velmo::Common::User::User> last;
    // Takes what the stream delivers during Subscribe and lets go at once. The result is null if
    // nothing arrives by then.
    _scene->Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe([&last](const std::shared_ptr<Velmo::Common::User::User>& user) { last = user; })
        .Dispose();
    return last;
}

}  // namespace PreferencesTest
