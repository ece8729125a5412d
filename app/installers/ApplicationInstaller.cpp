/*
 * Fills the application container in a fixed order: shared objects first, then the source of the
 * remote configuration, the feature streams, and last the optional modules. The setters only store
 * pointers, so call them before InstallBindings; a later call changes nothing in a container
 * already filled.
 */
#include "app/installers/ApplicationInstaller.h"

#include "app/installers/ProjectInstaller.h"
#include "core/config/ApplicationConfigError.h"
#include "engine/log/Log.h"
#include "game/config/RemoteConfig.h"
#include "game/config/streams/AdParametersConfigStream.h"
#include "game/config/streams/CreditsRewardConfigStream.h"
#include "game/config/streams/DailyBonusConfigStream.h"
#include "game/config/streams/HintConfigStream.h"
#include "game/config/streams/LocalNotificationConfigStream.h"
#include "game/config/streams/NewScenaryConfigStream.h"
#include "game/config/streams/RatingConfigStream.h"
#include "game/config/streams/RemoteConfigFetchedStream.h"
#include "game/config/streams/RemoteConfigStream.h"

namespace DI = Velmo::Common::DI;

using Velmo::Common::ApplicationConfig;

namespace {

// A missing default text leaves every rule empty, as an unreadable one does.
RemoteConfig ReadDefaultRemoteConfig(const ApplicationConfig& config) {
    try {
        // Only a configuration error is caught here. It is logged and an empty configuration
        // returned, so start-up goes on without built-in rules.
        return RemoteConfig::FromJson(config.DefaultRemoteConfig());
    } catch (const Velmo::Common::ApplicationConfigError& error) {
        Velmo::Engine::Log::Error("{0}: every rule is empty", error.what());
        return {};
    }
}

// Reachable by its class and its stream interface, created when the container is built.
template <typename Stream, typename Interface>
void BindStream(DI::Container& container) {
    container.Bind<Stream, Interface>().template To<Stream>().AsSingle().NonLazy();
}

}  // namespace

// The configuration is held by reference and must outlive the installer.
ApplicationInstaller::ApplicationInstaller(ApplicationConfig& config) : applicationConfig(config) {}

void ApplicationInstaller::InstallBindings(DI::Container& container) {
    // The id sets this disposable apart from others of its type. It is the one Shutdown disposes
    // of.
    container.BindInstance(_projectDisposable).WithId(std::string(ProjectInstaller::ProjectDisposableId));
    container.BindInstance(applicationConfig);
    // Bound whichever stream is chosen below, so the built-in rules are present in a scripted run
    // too.
    container.BindInstance(ReadDefaultRemoteConfig(applicationConfig));
    // A supplied stream is bound by its interface alone. Asking for the RemoteConfigStream class
    // works only with the default, so consumers should ask for IRemoteConfigStream.
    if (_remoteConfigStream != nullptr) {
        container.Bind<IRemoteConfigStream>().FromInstance(*_remoteConfigStream);
    } else {
        BindStream<RemoteConfigStream, IRemoteConfigStream>(container);
    }
    BindStream<RemoteConfigFetchedStream, IRemoteConfigFetchedStream>(container);
    BindStream<AdParametersConfigStream, IAdParametersConfigStream>(container);
    BindStream<DailyBonusConfigStream, IDailyBonusConfigStream>(container);
    BindStream<HintConfigStream, IHintConfigStream>(container);
    BindStream<CreditsRewardConfigStream, ICreditsRewardConfigStream>(container);
    BindStream<NewScenaryConfigStream, INewScenaryConfigStream>(container);
    BindStream<LocalNotificationConfigStream, ILocalNotificationConfigStream>(container);
    BindStream<RatingConfigStream, IRatingConfigStream>(container);
    // Each module is installed into this same container, after the bindings above.
    if (_loggedUserInstaller != nullptr) container.Install(*_loggedUserInstaller);
    if (_startupAnalyticsInstaller != nullptr) container.Install(*_startupAnalyticsInstaller);
}
