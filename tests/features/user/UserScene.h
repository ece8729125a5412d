// The user bindings as the game composes them: the application context (logged-user stream,
// configuration, localisation, the unnamed composite) and the game scene's UserInstaller, with
// the player store given to PlayerPrefsStream. Building it logs the player in.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/store/SettingsStore.h"
#include "features/user/api/LoggedUserInstaller.h"
#include "features/user/api/UserInstaller.h"
#include "game/user/CreditLedger.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace UserTest {

namespace User = Velmo::Common::User;
namespace di = Velmo::Common::DI;

inline std::filesystem::path LocalizationTables() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n";
}

class UserScene {
public:
    static constexpr int StartingCredits = 25;

    explicit UserScene(Velmo::Engine::ISettingsStore& store) : prefs(store) {
        config.startingCredits = StartingCredits;
        _application.Install<User::LoggedUserInstaller>();
        _application.BindInstance(config);
        _application.BindInstance(localization);
        _application.BindInstance(_disposable);
        _application.Build();
        _scene = &_application.CreateChild();
    }

    // Installs the user bindings as `installer` is set and runs the scene's initialize phase,
    // where the player is logged in.
    void Start() {
        _scene->Install(installer);
        _scene->Build();
    }

    std::shared_ptr<User::User> LoggedUser() {
        std::shared_ptr<User::User> last;
        auto subscription = Resolve<User::IUserLoggedStream>().Subscribe(
            [&last](const std::shared_ptr<User::User>& user) { last = user; });
        subscription.Dispose();
        if (!last) throw std::logic_error("no player was logged in");
        return last;
    }

    template <typename T>
    T& Resolve() {
        return _scene->Resolve<T>();
    }

    Velmo::Common::PlayerPrefsStream prefs;
    User::CreditLedger ledger;
    Velmo::Common::ApplicationConfig config;
    Velmo::Engine::Localization localization{LocalizationTables()};
    User::UserInstaller installer;

private:
    Velmo::Common::Rx::CompositeDisposable _disposable;
    di::Container _application;
    di::Container* _scene = nullptr;
};

}  // namespace UserTest
