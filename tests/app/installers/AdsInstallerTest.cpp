// The ads composition's start-up: app keys, then the consent (forced, stored or none), then
// interstitial caching, then the adapter and the banner; the consent switch only where the player
// may change the answer.
#include "app/installers/AdsInstaller.h"

#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/adnetwork/AdNetworkInterstitialController.h"
#include "features/banner/BannerController.h"
#include "features/startup/api/GDPRToggleController.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "platform/log/LogAnalyticsUserProperties.h"
#include "tests/features/adnetwork/ThreadedSdk.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/ImprovedToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Velmo::Engine;

namespace {

namespace Rx = Velmo::Common::Rx;

// What the game's ad groups hear from the rest of the game; nothing in these tests.
template <typename Interface, typename T>
struct Silent : Interface {
    // The observer is dropped without a call and the returned disposable is empty, so subscribers
    // get no value, not even an initial one.
    Rx::Disposable Subscribe(Rx::Observer<T>) override { return Rx::Disposable::Empty(); }
};

// Progress needs an override too, so this stream gets a type of its own; the others are used as
// plain Silent instances.
struct SilentProgress final : Silent<Velmo::Common::User::IUserProgressStream, int> {
    void Progress(int) override {}
};

// The identity answer the composition hands the analytics upload, if any.
class IdentityAnswer final : public Velmo::Platform::IAnalyticsSharing {
public:
    void ShareUsage(bool) override {}
    void ShareIdentity(bool share) override { told = share; }
    // Empty until ShareIdentity is called, which keeps "told no" apart from "not told"; a later
    // call overwrites an earlier one.
    std::optional<bool> told;
};

// Runs the whole ads start-up in its constructor: stored answer and config first, then the
// bindings, then install and build. A test only has to construct it and read what sdk and identity
// recorded.
struct AdsComposition {
    AdsComposition(bool forceSetAccepted, std::optional<int> stored) {
        // Written before the container is built, so that start-up finds it. With nullopt the key
        // stays absent, which is a different case from a stored -1.
        if (stored) store.SetInt("GdprState", *stored);
        config.forceSetAccepted = forceSetAccepted;
        // Only the Android key is set here, yet the expected calls list the ios key step in each
        // case.
        config.adNetworkAndroidAppKey = Velmo::Common::Secret<std::string>("andr-key");
        auto& object = scene.CreateObject("ToggleGDPR");
        object.AddComponent<RectTransform>();
        ImprovedToggle::Settings settings;
        settings.slider = &object.AddComponent<Slider>();
        auto& toggle = object.AddComponent<ImprovedToggle>(settings);
        // Bound in the forced case as well, so a missing toggle controller there comes from the
        // installer's choice and not from a missing toggle.
        container.BindInstance(toggle).WithId("ToggleGDPR");
        container.Bind<Velmo::Platform::IAnalyticsUserProperties>().FromInstance(analytics);
        // The application's composite, which holds the repeatable streams' connections.
        container.BindInstance(disposable);
        container.Bind<Velmo::Common::User::IUserProgressStream>().FromInstance(progress);
        container.Bind<Velmo::Common::User::IUserLoggedStream>().FromInstance(users);
        container.Bind<IAdParametersConfigStream>().FromInstance(adParameters);
        container.Bind<Velmo::ViewManager::IViewChangedStream>().FromInstance(views);
        AdsInstaller::Settings ads;
        // The settings take plain pointers to members of this object, so those members must
        // outlive the container.
        ads._applicationConfig = &config;
        ads.sdk = &sdk;
        ads.analyticsSharing = &identity;
        container.Install<AdsInstaller>(ads);
        container.Build();
    }
    // The container goes first and the composite with the stream connections second, while the
    // members both may refer to are still alive.
    ~AdsComposition() {
        container.Dispose();
        disposable.Dispose();
    }

    MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    FrameLoop loop;
    Scene scene{"ads", loop};
    Velmo::Common::ApplicationConfig config;
    ThreadedSdk sdk;
    IdentityAnswer identity;
    Velmo::Platform::LogAnalyticsUserProperties analytics;
    Velmo::Common::Rx::CompositeDisposable disposable;
    SilentProgress progress;
    Silent<Velmo::Common::User::IUserLoggedStream, std::shared_ptr<Velmo::Common::User::User>> users;
    Silent<IAdParametersConfigStream, AdParametersConfig> adParameters;
    Silent<Velmo::ViewManager::IViewChangedStream, Velmo::ViewManager::ViewChangeData> views;
    // Declared last, so it is destroyed before the members bound into it.
    Velmo::Common::DI::Container container;
};

TEST(AdsInstaller, StartsTheSdkInOrderWithTheForcedTheStoredOrNoConsent) {
    // Forced consent wins over the stored answer: the first row stores -1 and still expects
    // "consent accepted", but no switch. Without force, 1 accepts and -1 declines, while an absent
    // answer makes no consent call at all.
    const struct {
        bool forced;
        std::optional<int> stored;
        std::vector<std::string> calls;
        bool consentSwitch;
        // Never answered is no consent for the analytics upload either.
        bool identityShared;
    } cases[] = {
        {true, -1, {"android key", "ios key", "consent accepted", "interstitial init"}, false, true},
        {false, 1, {"android key", "ios key", "consent accepted", "interstitial init"}, true, true},
        {false, -1, {"android key", "ios key", "consent declined", "interstitial init"}, true, false},
        {false, std::nullopt, {"android key", "ios key", "interstitial init"}, true, false},
    };
    for (const auto& c : cases) {
        // A trace of "stored 0" means nothing was stored, as no row uses 0.
        SCOPED_TRACE(testing::Message() << "forced " << c.forced << " stored " << c.stored.value_or(0));
        AdsComposition ads(c.forced, c.stored);
        // Compares the whole list, so a missing, extra or reordered call fails.
        EXPECT_EQ(ads.sdk.calls, c.calls);
        // An empty optional does not equal false, so the rows expecting false also require that
        // ShareIdentity was really called.
        EXPECT_EQ(ads.identity.told, c.identityShared);
        EXPECT_EQ(ads.sdk.androidKey, "andr-key");
        EXPECT_EQ(ads.container.TryResolve<Velmo::Common::GDPRToggleController>() != nullptr,
                  c.consentSwitch);
        EXPECT_NE(
            ads.container.TryResolve<Plugins::AdNetwork::Rx::Controllers::AdNetworkInterstitialController>(),
            nullptr);
        EXPECT_NE(ads.container.TryResolve<BannerController>(), nullptr);
        // Counted apart from the call list, whose rows have no banner entry; no frame is stepped
        // before this check.
        EXPECT_EQ(ads.sdk.bannerLoads, 1) << "the banner is asked for at start";
    }
}

}  // namespace
