// The gameplay-only composition with the stand-ins tests script in place of the views and the
// game scene's services, and the steps feature tests take: virtual frames, drags and key presses
// through the input system, and the way through the end-of-level views.
#pragma once

#include "app/gameplay/GameplayComposition.h"
#include "core/rx/Rx.h"
#include "engine/input/InputEvent.h"
#include "game/config/RemoteConfig.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/feedback/IHaptics.h"
#include "game/flow/IDailyPuzzleIdStream.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "game/flow/LevelJumpOptions.h"
#include "game/flow/PracticeRequest.h"
#include "game/levels/LevelStartData.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/ImprovedToggle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameplayTest {

namespace Rx = Velmo::Common::Rx;
namespace Engine = Velmo::Engine;
using Velmo::Common::LevelDesign::LevelStartData;

std::filesystem::path AssetsDir();
RemoteConfig DefaultRemoteConfig();

// Switches views as the game flow asks and publishes each switch; no screens.
class TestViews final : public Velmo::ViewManager::IViewChangedStream, public IGameViewNavigator {
public:
    Rx::Disposable Subscribe(Rx::Observer<Velmo::ViewManager::ViewChangeData> observer) override {
        return _changes.Subscribe(std::move(observer));
    }
    void ShowView(int view) override { Go(view, "Auto"); }
    Engine::Camera* ViewCamera(int) override { return nullptr; }

    void Go(int view, const char* action = "Click");
    int Current() const { return _current; }
    const std::vector<int>& Shown() const { return _shown; }

private:
    Rx::Subject<Velmo::ViewManager::ViewChangeData> _changes;
    int _current = 0;
    std::vector<int> _shown;
};

class TestRemoteConfig final : public IRemoteConfigStream {
public:
    explicit TestRemoteConfig(const RemoteConfig& config) : _config(config) {}
    Rx::Disposable Subscribe(Rx::Observer<RemoteConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(const RemoteConfig& config) { _config.OnNext(config); }
    const RemoteConfig& Current() const { return _config.Value(); }

private:
    Rx::BehaviorSubject<RemoteConfig> _config;
};

class TestDailyPuzzleId final : public IDailyPuzzleIdStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<int> observer) override {
        return _id.Subscribe(std::move(observer));
    }
    void Publish(int id) { _id.OnNext(id); }

private:
    Rx::Subject<int> _id;
};

// The credits-reward view's video button: records each requested amount and answers a request
// when the test says how the video went.
class TestPostRewardVideoButton final : public IPostRewardVideoButton {
public:
    Rx::Observable<bool> OnPostRewardClickAsObservable(int amount) override {
        return Rx::Defer([this, amount] {
            _requested.push_back(amount);
            return _outcomes.AsObservable();
        });
    }
    // The outcome of the pending request: true when the video was watched to the end.
    void Finish(bool watched) { _outcomes.OnNext(watched); }
    const std::vector<int>& Requested() const { return _requested; }

private:
    Rx::Subject<bool> _outcomes;
    std::vector<int> _requested;
};

// The player's language, "en" until a test picks another.
class TestLanguage final : public Velmo::Common::User::IUserLanguageSelectedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::string> observer) override {
        return _language.Subscribe(std::move(observer));
    }
    void Publish(const std::string& language) { _language.OnNext(language); }

private:
    Rx::BehaviorSubject<std::string> _language{"en"};
};

// The board's haptics: records what it is asked to play.
class TestHaptics final : public IHaptics {
public:
    explicit TestHaptics(bool supported) : _supported(supported) {}
    bool IsSupported() const override { return _supported; }
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;

private:
    bool _supported;
};

// The stand-ins, made before the composition that is handed them.
struct GameplayStandIns {
    TestViews views;
    TestRemoteConfig remoteConfig;
    TestDailyPuzzleId dailyPuzzleId;
    TestPostRewardVideoButton rewardVideoButton;
    // Followed by the analytics, when composed.
    TestLanguage language;
    TestHaptics haptics;

    GameplayStandIns(const RemoteConfig& config, bool hapticsSupported)
        : remoteConfig(config), haptics(hapticsSupported) {}
    GameplayStage Stage() { return {views, views, remoteConfig, dailyPuzzleId, rewardVideoButton, language}; }
};

class GameplaySession : public GameplayStandIns, public GameplayComposition {
public:
    struct Options {
        int startingCredits = 100;
        UseHintButtonBehaviour::Method hintMethod = UseHintButtonBehaviour::Method::Interactable;
        RemoteConfig remoteConfig = DefaultRemoteConfig();
        // The debug console's level jump, when composed; must outlive the session.
        LevelJumpOptions* levelJump = nullptr;
        // When set, the analytics are composed as the game composes them, following `language`;
        // both must outlive the session.
        Velmo::Platform::ITelemetryAnalytics* analytics = nullptr;
        Velmo::Platform::IAttribution* attribution = nullptr;
        // The boards of shared codes to open, when composed; must outlive the session.
        PracticeRequest* practice = nullptr;
        // When set, the settings screen's preferences are composed as the game composes them, over
        // `haptics`.
        struct Preferences {
            bool defaultVibrationOn = false;
            bool hapticsSupported = true;
        };
        std::optional<Preferences> preferences{};
        // The daily bonus, when composed; its streams must outlive the session.
        std::optional<GameplayRecipe::DailyBonus> dailyBonus{};
        // The run's wall clock; empty: the system's.
        Velmo::Common::WallClock::Clock clock{};
    };

    // `store` must outlive the session; it becomes the settings store of the run.
    explicit GameplaySession(Engine::ISettingsStore& store) : GameplaySession(store, Options{}) {}
    GameplaySession(Engine::ISettingsStore& store, const Options& options);
    ~GameplaySession();

    std::shared_ptr<Velmo::Common::User::User> User();
    // The latest initialised level; none before the first.
    std::optional<LevelStartData> Level();
    std::vector<LevelStartData> Completed() const { return _completed; }
    // In the order of the language table; with the preferences composed.
    Engine::Button& LanguageButton(std::size_t index) { return *settings.languageButtons[index]; }
    // "ToggleSound", "ToggleVibration", "ToggleGDPR" or "ToggleShareUsage"; with the preferences composed.
    ImprovedToggle& Toggle(const std::string& id) { return Resolve<ImprovedToggle>(id); }
    // The board asks for a vibration.
    void Vibrate(HapticKind kind);

    // Enters the board view and runs the frame after which the board has started.
    void EnterBoard(int from = 0);
    // Screen pixels of a cell's centre.
    static Engine::Vector2 ScreenOf(const CellBehaviour& cell);
    // Presses `key` and lets it go in the next frame, with `modifier` held when given.
    void PressKey(Engine::Key key, std::optional<Engine::Key> modifier = std::nullopt);
    // Presses on the first cell, drags through the others and releases, all in the next frame.
    void Drag(const std::vector<CellBehaviour*>& cells);
    // Drags the rest of the solution path, from the last cell the player's path shares with it.
    void DragSolution();
    // Steps frames until the number of completed levels grows, at most `frames`.
    bool RunUntilCompleted(std::size_t completed, int frames = 600);
    // Steps frames until the board has started a level other than `level`, at most `frames`,
    // pressing continue whenever the credits-reward view waits for it.
    bool RunUntilNextLevel(const LevelStartData& level, int frames = 600);
    // Steps frames until the credits-reward view is current, then presses continue until it is
    // left; false when it did not come or was not left within `frames` each.
    bool ContinueReward(int frames = 600);

private:
    Rx::CompositeDisposable _probes;
    std::vector<LevelStartData> _completed;
};

}  // namespace GameplayTest
