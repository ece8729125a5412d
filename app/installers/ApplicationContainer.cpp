/*
 * Feeds the optional modules to the application installer, installs it, adds the shared instances
 * and builds the container, then takes it all down in a fixed order.
 */
#include "app/installers/ApplicationContainer.h"

ApplicationContainer::ApplicationContainer(Velmo::Common::ApplicationConfig& config,
                                           Velmo::Engine::Localization& localization,
                                           Velmo::Common::PlayerPrefsStream& prefs,
                                           IRemoteConfigStream* remoteConfig,
                                           Velmo::Common::DI::IInstaller* startupAnalytics)
    : _installer(config) {
    // The modules are set before Install, since the installer can only run those it already holds
    // when its InstallBindings is called.
    _installer.SetLoggedUserInstaller(_loggedUser);
    if (remoteConfig != nullptr) _installer.SetRemoteConfigStream(*remoteConfig);
    if (startupAnalytics != nullptr) _installer.SetStartupAnalyticsInstaller(*startupAnalytics);
    _container.Install(_installer);
    _container.BindInstance(localization);
    _container.BindInstance(prefs);
    _container.BindInstance(_disposable);
    _container.Build();
}

ApplicationContainer::~ApplicationContainer() {
    // The container goes first, while both composite disposables still exist; the one it was given
    // by BindInstance is disposed last.
    _container.Dispose();
    _installer.Shutdown();
    _disposable.Dispose();
}
