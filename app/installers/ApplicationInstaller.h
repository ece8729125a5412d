// The application-wide bindings: the project's composite disposable, the configuration asset,
// the built-in remote configuration and its streams, then the logged-user and start-up analytics
// modules. The installer must outlive every container it installs into.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "game/config/streams/IRemoteConfigStream.h"

class ApplicationInstaller final : public di::IInstaller {
public:
    explicit ApplicationInstaller(Velmo::Common::ApplicationConfig& applicationConfig);

    // Modules of later features, run after the configuration streams in this order; one that is
    // not set is skipped.
    void SetLoggedUserInstaller(di::IInstaller& installer) { _loggedUserInstaller = &installer; }
    void SetStartupAnalyticsInstaller(di::IInstaller& installer) { _startupAnalyticsInstaller = &installer; }
    // The remote configuration from `stream` instead of the service (a run that scripts it); the
    // feature streams are made from it all the same. `stream` must outlive the containers.
    void SetRemoteConfigStream(IRemoteConfigStream& stream) { _remoteConfigStream = &stream; }

    void InstallBindings(di::Container& container) override;

    // At shutdown: ends everything tied to the project's lifetime.
    void Shutdown() { _projectDisposable.Dispose(); }

private:
    Velmo::Common::Rx::CompositeDisposable _projectDisposable;
    Velmo::Common::ApplicationConfig& applicationConfig;
    di::IInstaller* _loggedUserInstaller = nullptr;
    di::IInstaller* _startupAnalyticsInstaller = nullptr;
    IRemoteConfigStream* _remoteConfigStream = nullptr;
};
