// The interstitial pacing and rewarded videos composed as the game composes them, over plain
// views (view 5 is the rewarded view, with won, cancel and quit buttons) and a scripted ad
// network: tests raise its events, say what it has ready and count what the game asked of it.
// Time is virtual: the frame loop steps it, and the UTC clock follows it.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/ads/InterstitialController.h"
#include "features/ads/api/InterstitialInstaller.h"
#include "features/ads/api/RewardedInstaller.h"
#include "features/ads/api/RewardedViewInstaller.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"
#include "game/ads/IAdNetworkRewardedCompletedStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchedStream.h"
#include "game/ads/IAdNetworkRewardedHiddenStream.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedReadyStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/ads/IWantToFetchRewardedStream.h"
#include "game/ads/IWantToShowInterstitialStream.h"
#include "game/config/AdParametersConfig.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/flow/IInterstitialWantToShowStream.h"
#include "game/runtime/RuntimeServices.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "tests/support/RaisedStream.h"
#include "tests/ui/ViewWorld.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AdsTesting {

namespace Rx = Velmo::Common::Rx;
namespace Contracts = Plugins::AdNetwork::Rx::Contracts;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::User;
using Velmo::Testing::RaisedStream;

// The last of the six views that AdsWorld creates. The won and cancel targets differ from it and
// from each other, so the current view tells which branch was taken.
inline constexpr int RewardedViewIndex = 5;
inline constexpr int CancelTarget = 3;
inline constexpr int WonTarget = 2;

// Handlers given to this SDK are dropped and get id 0; the network's events reach the game through
// the raised streams of AdsWorld instead. The show and fetch calls only count, so asking for a
// video does not change what is ready until the test says so.
class ScriptedSdk final : public Velmo::Platform::IAdNetworkSdk {
public:
    // An interstitial is ready from the start while a rewarded video is not, so tests about videos
    // have to call Fetched or set the flag first.
    bool interstitialReady = true;
    bool rewardedReady = false;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int rewardedFetches = 0;

    void SetAndroidAppKey(const std::string&) override {}
    void SetIosAppKey(const std::string&) override {}
    void InterstitialInit() override {}
    bool InterstitialIsReady() override { return interstitialReady; }
    void InterstitialShow() override { ++interstitialShows; }
    void RewardedFetch() override { ++rewardedFetches; }
    bool RewardedIsReady() override { return rewardedReady; }
    void RewardedShow() override { ++rewardedShows; }
    void BannerLoad(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override {}
    void BannerShow(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override {}
    void BannerHide() override {}
    int BannerHeight() override { return 0; }
    int BannerReservedHeight() override { return 0; }
    Velmo::Platform::AdNetworkNames NetworkNames() override { return {}; }
    void NativeLog(std::string_view) override {}
    void NativeToast(std::string_view) override {}
    HandlerId AddHandler(Velmo::Platform::AdNetworkEvent, Handler) override { return 0; }
    void RemoveHandler(HandlerId) override {}
    void SetConsent(bool) override {}
};

// Replays the latest configuration to whoever subscribes later. This is what lets Compose publish
// before the installers have created any subscriber; with nothing published, subscribers wait
// until a test calls Publish.
class ScriptedConfig final : public IAdParametersConfigStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<AdParametersConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(const AdParametersConfig& config) { _config.OnNext(config); }

private:
    Rx::ReplaySubject<AdParametersConfig> _config{1};
};

// Keeps the last progression for late subscribers and has no starting value, so nothing arrives
// until Progress is called.
class ScriptedProgress final : public Velmo::Common::User::IUserProgressStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<int> observer) override {
        return _progress.Subscribe(std::move(observer));
    }
    void Progress(int progression) override { _progress.OnNext(progression); }

private:
    Rx::ReplaySubject<int> _progress{1};
};

// Replays the logged user, so code that subscribes after LogUser still receives it.
class LoggedUser final : public Velmo::Common::User::IUserLoggedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::shared_ptr<User>> observer) override {
        return _users.Subscribe(std::move(observer));
    }
    void Log(std::shared_ptr<User> user) { _users.OnNext(std::move(user)); }

private:
    Rx::ReplaySubject<std::shared_ptr<User>> _users;
};

// Pays 25 per video, two paid videos an hour; every request served, never replaced.
inline AdParametersConfig DefaultAds() {
    AdParametersConfig config;
    config.interstitialConfig = {.minProgression = 0,
                                 .capingInSeconds = 0,
                                 .frequency = 0,
                                 .conditionOperator = InterstitialConfig::BooleanOp::And,
                                 .rewardedFrequency = 0};
    config.rewardedConfig = {.coolDownInMinutes = 60, .bonus = 25, .countPerPeriod = 2};
    return config;
}

// Designated initializers let a test change one choice and keep the rest, as in {.wonButton =
// false}. An empty config publishes nothing, and logUser = false leaves `user` null, so LogUser
// has to run before Credits is read.
struct AdsWorldOptions {
    std::optional<AdParametersConfig> config = DefaultAds();
    bool wonButton = true;
    bool logUser = true;
};

// The order of the members matters. Whatever Compose binds or fills in is declared before `views`,
// so it exists when the scene is composed and is still there when the scene is destroyed.
class AdsWorld {
public:
    explicit AdsWorld(AdsWorldOptions options = {})
        : _prefs(store),
          views(std::vector<ViewTesting::ViewOptions>(6), 1,
                [this, &options](ViewTesting::ViewWorld& world, Velmo::Common::DI::Container& container) {
                    Compose(world, container, options);
                }) {
        // The clock is the fixed start plus the scheduler's time in units of 100 nanoseconds. When
        // the scheduler stands at 1.1 seconds, 11,000,000 ticks are added. It reads `views`, so it
        // is set in the body, once that member exists.
        _services.clock.Set([this] {
            return Velmo::Common::Ticks::ToTimePoint(
                StartTicks +
                std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                    views.loop.GetScheduler().Now())
                    .count());
        });
        // Subscribed before the user is created, so a movement caused by logging in would be
        // recorded too. The stream is reached through the User class and not through one user, so
        // it carries movements across a change of user.
        _ledger = User::GetCreditMovement().Subscribe(ledger.AsObserver());
        // Fetches as the adapter's rewarded controller does, from start-up on.
        _fetches = Scene().Resolve<Contracts::ToImplement::IWantToFetchRewardedStream>().Subscribe(
            [this](Rx::Unit) { sdk.RewardedFetch(); });
        // The recorders listen before anyone is logged in and before a test acts, so `outcomes`,
        // `ready` and `interstitials` also hold what happens during the rest of the set-up.
        endings = Rx::ScopedDisposable(
            Scene().Resolve<Ads::IRewardedEndedStream>().Subscribe(outcomes.AsObserver()));
        readiness =
            Rx::ScopedDisposable(Scene().Resolve<Ads::IRewardedReadyStream>().Subscribe(ready.AsObserver()));
        decisions = Rx::ScopedDisposable(
            Scene().Resolve<Contracts::ToImplement::IWantToShowInterstitialStream>().Subscribe(
                interstitials.AsObserver()));
        // Comes last so that the composed game and all the recorders are in place when the user
        // arrives.
        if (options.logUser) LogUser();
    }
    // _ledger is a plain Disposable, unlike the scoped ones beside it, so it is ended by hand. The
    // credit stream does not belong to this world; a subscription left on it would go on pointing
    // at this world's recorder after its destruction.
    ~AdsWorld() { _ledger.Dispose(); }

    Velmo::Common::DI::Container& Scene() { return views.SceneContainer(); }

    // Each call makes a new user and publishes it. Credits then reads the new one, so a balance
    // taken before a second call belongs to another object.
    void LogUser() {
        user = std::make_shared<User>(applicationConfig, localization);
        users.Log(user);
    }

    // The network fetched a video, as it answers the game's fetch.
    void Fetched() {
        // The flag changes before the event goes out, so a subscriber that asks RewardedIsReady
        // while handling it already gets true.
        sdk.rewardedReady = true;
        fetched.Raise();
    }
    // Asks for a video directly on the stream, without opening the rewarded view or clicking a
    // button. The outcome arrives in `outcomes`.
    void Request(const RewardedAdSourceType& source) {
        Scene().Resolve<Ads::IRewardedWantToShowStream>().Show(source);
    }
    // Only makes the request. Whether an interstitial is wanted is decided by the pacing, and a
    // positive decision shows up in `interstitials`.
    void LevelEnded() { Scene().Resolve<IInterstitialWantToShowStream>().Show(); }

    // The network shows the video: it is no longer loaded.
    void VideoOnScreen() {
        // Cleared before the event for the same reason as in Fetched: a subscriber to `shown` must
        // not find the video still loaded.
        sdk.rewardedReady = false;
        shown.Raise();
    }
    void Step(int frames = 1) { views.loop.StepFrames(frames); }
    // Moves the virtual time by a duration, whatever number of frames that takes, while Step
    // counts frames.
    void Advance(std::chrono::milliseconds time) { views.loop.Advance(time); }
    // Long waits in coarse frames.
    void Wait(std::chrono::seconds time) { views.loop.Advance(time, std::chrono::milliseconds(500)); }
    // Needs a logged user, since the pointer is followed without a check.
    int Credits() const { return user->Credits(); }
    // Whether a tap would reach view `index`.
    bool TakesInput(int index) { return views.views[index].raycaster->Enabled(); }

    // The Unix epoch in ticks plus 1,800,000,000 seconds at 10,000,000 ticks each. Starting from a
    // constant keeps cooldowns and periods independent of the day the tests run. The LL suffixes
    // keep the product in 64 bits.
    static constexpr std::int64_t StartTicks =
        Velmo::Common::Ticks::UnixEpoch + 1'800'000'000LL * 10'000'000LL;

    // Public, so a test can look at or prepare what is saved, and placed before _prefs because
    // that is built from it.
    Velmo::Engine::MemorySettingsStore store;

private:
    // Fills the scene's container: the network and its streams first, then the installers that
    // rely on them. The bound objects are members of this world, so what a test raises or counts
    // is what the game uses.
    void Compose(ViewTesting::ViewWorld& world, Velmo::Common::DI::Container& container,
                 const AdsWorldOptions& options) {
        // The replaying stream keeps this for the subscribers that the installers below bring in.
        if (options.config) config.Publish(*options.config);
        container.Bind<Velmo::Platform::IAdNetworkSdk>().FromInstance(sdk);
        container.Bind<Contracts::Interstitial::IAdNetworkInterstitialShownStream>().FromInstance(
            interstitialShown);
        container.Bind<Contracts::Interstitial::IAdNetworkInterstitialHiddenStream>().FromInstance(
            interstitialHidden);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedCompletedStream>().FromInstance(completed);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedErrorStream>().FromInstance(error);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream>().FromInstance(fetchError);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedFetchedStream>().FromInstance(fetched);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedHiddenStream>().FromInstance(hidden);
        container.Bind<Contracts::Rewarded::IAdNetworkRewardedShownStream>().FromInstance(shown);
        container.Bind<IAdParametersConfigStream>().FromInstance(config);
        container.Bind<Velmo::Common::User::IUserProgressStream>().FromInstance(progress);
        container.Bind<Velmo::Common::User::IUserLoggedStream>().FromInstance(users);
        container.Install(_interstitials);
        // The installer's settings have to be complete before Install is called with it; the same
        // holds for the button and view fields of _rewardedView.
        _rewarded.rewardedView = RewardedViewIndex;
        container.Install(_rewarded);
        ViewTesting::ViewParts& rewardedView = world.views[RewardedViewIndex];
        wonButton = &AddButton(*rewardedView.root, "won");
        cancelButton = &AddButton(*rewardedView.root, "cancel");
        quitButton = &AddButton(*rewardedView.root, "quit");
        // With wonButton = false the button is still created and the pointer of this world still
        // set. Only the installer gets null, which is the case where the view has nothing to wait
        // for after a win.
        _rewardedView.rewardedWonButton = options.wonButton ? wonButton : nullptr;
        _rewardedView.rewardedCancelButton = cancelButton;
        _rewardedView.rewardedForceQuitButton = quitButton;
        // Going back is switched off for both endings and a view is named instead, so a win leads
        // to view 2 and a cancel to view 3, wherever the player came from.
        _rewardedView.backOnGainRewarded = false;
        _rewardedView.viewOnGainRewarded = WonTarget;
        _rewardedView.backOnCancelRewarded = false;
        _rewardedView.viewOnCancelRewarded = CancelTarget;
        container.Install(_rewardedView);
    }

    // The new object is a child of the given parent in the scene; the reference returned here is
    // not an owner and is of use only while `views` lives.
    static Velmo::Engine::Button& AddButton(Velmo::Engine::GameObject& parent, const std::string& name) {
        auto& object = parent.CreateChild(name);
        object.AddComponent<Velmo::Engine::RectTransform>();
        object.AddComponent<Velmo::Engine::Image>();
        return object.AddComponent<Velmo::Engine::Button>();
    }

    Velmo::Common::RuntimeServices _services;
    Velmo::Common::PlayerPrefsStream _prefs;
    Ads::InterstitialInstaller _interstitials;
    Ads::RewardedInstaller _rewarded;
    Ads::RewardedViewInstaller _rewardedView;
    // Scoped, so it ends by itself with the world, and its callback counts into `sdk` each time
    // the game wants a video fetched.
    Rx::ScopedDisposable _fetches;
    Rx::Disposable _ledger;

public:
    ScriptedSdk sdk;
    // Raise reaches the subscribers within the call, so a test can check most effects straight
    // after it; a change of view still needs a frame.
    RaisedStream<Contracts::Interstitial::IAdNetworkInterstitialShownStream, Rx::Unit> interstitialShown;
    RaisedStream<Contracts::Interstitial::IAdNetworkInterstitialHiddenStream, Rx::Unit> interstitialHidden;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedCompletedStream, Rx::Unit> completed;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedErrorStream, std::string> error;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream, std::string> fetchError;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedFetchedStream, Rx::Unit> fetched;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedHiddenStream, Rx::Unit> hidden;
    RaisedStream<Contracts::Rewarded::IAdNetworkRewardedShownStream, Rx::Unit> shown;
    ScriptedConfig config;
    ScriptedProgress progress;
    LoggedUser users;
    Velmo::Common::ApplicationConfig applicationConfig;
    // The path starts at the source directory given by the build, so the texts are found from
    // whatever directory the tests are started in.
    Velmo::Engine::Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    std::shared_ptr<User> user;
    // These three are declared before `views` because Compose assigns them while that is being set
    // up. Declared after it, their initializers would run later and set them back to null.
    Velmo::Engine::Button* wonButton = nullptr;
    Velmo::Engine::Button* cancelButton = nullptr;
    Velmo::Engine::Button* quitButton = nullptr;

    ViewTesting::ViewWorld views;
    Rx::Testing::Recorder<Ads::AdRewardData> outcomes;
    Rx::Testing::Recorder<bool> ready;
    Rx::Testing::Recorder<Rx::Unit> interstitials;
    Rx::Testing::Recorder<CreditMovement> ledger;
    // Declared after the recorders and so destroyed before them: the subscriptions end first and
    // cannot write into a recorder that is gone.
    Rx::ScopedDisposable endings;
    Rx::ScopedDisposable readiness;
    Rx::ScopedDisposable decisions;
};

}  // namespace AdsTesting
