// The application container as every composition of the game makes it: the application installer
// with the logged user and, when given, the start-up analytics, the localisation, the run's settings
// and its composite disposable, built at once. It disposes them in reverse when it goes.
#pragma once

#include "app/installers/ApplicationInstaller.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "features/user/api/LoggedUserInstaller.h"
#include "game/config/streams/IRemoteConfigStream.h"

class ApplicationContainer {
public:
    // `remoteConfig`, when given, stands in for the remote configuration service (a run that scripts
    // it). Everything given must outlive the container.
    ApplicationContainer(Velmo::Common::ApplicationConfig& config, Velmo::Engine::Localization& localization,
                         Velmo::Common::PlayerPrefsStream& prefs, IRemoteConfigStream* remoteConfig,
                         Velmo::Common::DI::IInstaller* startupAnalytics);
    ~ApplicationContainer();
    ApplicationContainer(const ApplicationContainer&) = delete;
    ApplicationContainer& operator=(const ApplicationContainer&) = delete;

    Velmo::Common::DI::Container& Container() { return _container; }

private:
    Velmo::Common::Rx::CompositeDisposable _disposable;
    Velmo::Common::User::LoggedUserInstaller _loggedUser;
    ApplicationInstaller _installer;
    Velmo::Common::DI::Container _container;
};
