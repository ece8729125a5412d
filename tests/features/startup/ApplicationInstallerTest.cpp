/*
 * Installs the application's bindings into a new container and checks what can be resolved from
 * it. Each test prepares an ApplicationConfig that names the default remote configuration file,
 * passes it to an ApplicationInstaller, installs that and builds the container. Optional modules
 * must be set on the installer before it is installed, because their bindings are made during the
 * installation. The remaining tests end the project's disposable through Shutdown and start with a
 * file that doesn't exist.
 */
#include "app/installers/ApplicationInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "engine/log/Log.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/config/streams/IRatingConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/config/streams/RemoteConfigStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using Velmo::Common::ApplicationConfig;

namespace Rx = Velmo::Common::Rx;

namespace {

constexpr const char* DefaultRemoteConfig = VELMO_SOURCE_DIR "/assets/config/default_remote_config.json";

// Gives an empty string when the file can't be opened, without reporting it. The test that
// compares against this text therefore also checks that the configuration is not empty.
std::string ReadText(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Marker {
    std::string by;
};

// A later feature's module: binds a marker and notes that it ran.
class NamedInstaller final : public di::IInstaller {
public:
    // The list is held by reference, so it has to outlive the installer. The name serves as the
    // binding id too, which keeps the markers of two modules apart in one container.
    NamedInstaller(std::string name, std::vector<std::string>& ran) : _name(std::move(name)), _ran(ran) {}
    void InstallBindings(di::Container& container) override {
        _ran.push_back(_name);
        container.BindInstance(Marker{_name}).WithId(_name);
    }

private:
    std::string _name;
    std::vector<std::string>& _ran;
};

}  // namespace

TEST(ApplicationInstaller, BindsTheConfigurationTheRemoteConfigurationAndItsStreams) {
    ApplicationConfig config;
    config.defaultRemoteConfig = DefaultRemoteConfig;
    ApplicationInstaller installer(config);
    di::Container container;
    container.Install(installer);
    container.Build();

    // Addresses are compared, not values: the container must hand out the caller's own
    // configuration and not a copy.
    EXPECT_EQ(&container.Resolve<ApplicationConfig>(), &config);
    const auto& remote = container.Resolve<RemoteConfig>();
    // Guards the comparison below, which could also hold if both sides were empty because the file
    // was not read.
    EXPECT_NE(remote, RemoteConfig{});
    EXPECT_EQ(remote, RemoteConfig::FromJson(ReadText(DefaultRemoteConfig)));
    auto& stream = container.Resolve<IRemoteConfigStream>();
    // The interface and the concrete type must lead to one object. With two, a configuration
    // pushed into one stream would not reach subscribers of the other.
    EXPECT_EQ(&stream, static_cast<IRemoteConfigStream*>(&container.Resolve<RemoteConfigStream>()));
    EXPECT_NE(container.TryResolve<IHintConfigStream>(), nullptr);
    EXPECT_NE(container.TryResolve<IRatingConfigStream>(), nullptr);
}

TEST(ApplicationInstaller, TheProjectDisposableEndsAtShutdown) {
    ApplicationConfig config;
    config.defaultRemoteConfig = DefaultRemoteConfig;
    ApplicationInstaller installer(config);
    di::Container container;
    container.Install(installer);
    container.Build();
    auto& project = container.Resolve<Rx::CompositeDisposable>(ProjectInstaller::ProjectDisposableId);
    bool ended = false;
    project.Add(Rx::Disposable::Create([&ended] { ended = true; }));
    EXPECT_FALSE(ended);
    // The container is not disposed at this point, so it is Shutdown itself that ends what was
    // added to the project disposable.
    installer.Shutdown();
    EXPECT_TRUE(ended);
}

TEST(ApplicationInstaller, RunsTheModulesOfLaterFeaturesThatAreSet) {
    ApplicationConfig config;
    config.defaultRemoteConfig = DefaultRemoteConfig;
    std::vector<std::string> ran;
    NamedInstaller loggedUser("LoggedUser", ran);
    NamedInstaller analytics("StartupAnalytics", ran);
    for (const bool withLoggedUser : {true, false}) {
        SCOPED_TRACE(withLoggedUser ? "both" : "analytics only");
        // The list is shared by both passes, so it is emptied to show only the modules of the
        // current one.
        ran.clear();
        ApplicationInstaller installer(config);
        // Left unset in the second pass: the installer has to skip a missing module and still run
        // the other.
        if (withLoggedUser) installer.SetLoggedUserInstaller(loggedUser);
        installer.SetStartupAnalyticsInstaller(analytics);
        di::Container container;
        container.Install(installer);
        container.Build();
        EXPECT_EQ(container.Resolve<Marker>("StartupAnalytics").by, "StartupAnalytics");
        if (withLoggedUser) {
            EXPECT_THAT(ran, ElementsAre("LoggedUser", "StartupAnalytics"));
        } else {
            EXPECT_THAT(ran, ElementsAre("StartupAnalytics"));
        }
    }
}

TEST(ApplicationInstaller, AMissingDefaultTextIsReportedAndLeavesEveryRuleEmpty) {
    ApplicationConfig config;
    config.defaultRemoteConfig = VELMO_SOURCE_DIR "/assets/config/no_such_file.json";
    ApplicationInstaller installer(config);
    di::Container container;
    // Capturing starts before Install and Build, so the error is caught whichever of the two loads
    // the file.
    Velmo::Engine::LogCapture log;
    container.Install(installer);
    container.Build();
    // A missing file doesn't stop the build. The configuration is still bound, equal to a default
    // one, so whatever resolves it goes on working with empty rules.
    EXPECT_EQ(container.Resolve<RemoteConfig>(), RemoteConfig{});
    EXPECT_TRUE(
        log.Contains(Velmo::Engine::LogLevel::Error,
                     "no_such_file.json: cannot be opened (No such file or directory): every rule is empty"));
}
