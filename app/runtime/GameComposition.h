// The game as the player starts it: the settings store of the data folder, the application
// context, the platform services, and the loading scene that leads to the game scene.
#pragma once

#include "app/runtime/GameRecipe.h"
#include "app/runtime/SimulatedAds.h"
#include "app/scenes/game/GameApplication.h"
#include "app/scenes/game/GameServices.h"
#include "core/services/INotificationPermission.h"
#include "core/services/IOpenAddress.h"
#include "engine/store/SqliteSettingsStore.h"
#include "features/analytics/api/StartupAnalyticsInstaller.h"
#include "features/startup/api/GameSceneLoader.h"
#include "features/startup/api/StartupServices.h"
#include "platform/analytics/AnalyticsRetryClock.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/ProcNetRoute.h"
#include "platform/log/LogAnalyticsUserProperties.h"
#include "platform/notifications/DbusNotificationSender.h"
#include "platform/notifications/ReminderRegistry.h"
#include "platform/notifications/ReminderWatcher.h"
#include "platform/notifications/SystemdReminderTimer.h"
#include "platform/sim/attribution/SimulatedAttribution.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameComposition {
public:
    // `clipboard` takes the board's code and the share text; `levelJump`, when given, is the debug
    // console's; `practice` holds the boards of shared codes to open. Each must outlive the
    // composition. `cacheDir` holds the remote configuration's cache; empty: the user's cache folder.
    GameComposition(Velmo::Engine::SceneManager& scenes, const std::filesystem::path& dataDir,
                    const std::filesystem::path& cacheDir, const GameRecipe& recipe,
                    Velmo::Platform::IClipboard& clipboard, LevelJumpOptions* levelJump,
                    PracticeRequest& practice);
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // The settings store the saved game is kept in.
    Velmo::Engine::ISettingsStore& Store() { return _store; }
    // What the game scene is built from; set what is to differ before Start.
    GameServices& Services() { return _gameServices; }
    // Shown on the game scene's notification banner once it is built; empty: nothing.
    void TellOnStart(std::function<std::string(const Velmo::Engine::Localization&)> notice) {
        _startNotice = std::move(notice);
    }
    // Keeps a timer of the user manager set for the next reminder, which runs `deliverCommand` while
    // the game is closed; before Start.
    void DeliverRemindersWhenClosed(std::vector<std::string> deliverCommand);
    // Registers the loading scene (0) and the game scene (1) and loads the loading scene.
    void Start();
    // Waits briefly for the last saves; false (logged) when some changes could not be saved.
    bool FinishSaving();
    // The game scene once it is built; null before.
    GameScene* Game() { return _game ? &*_game : nullptr; }
    Velmo::Platform::IAdNetworkSdk& AdNetwork() { return _ads.Network(); }

private:
    // Due reminders and the start notice show on the game scene's notification banner.
    void ShowNoticesOn(const GameScene& game);

    Velmo::Engine::SceneManager& _scenes;
    bool _headless;
    // Before everything composed from it: subscriptions to its events end before it does.
    SimulatedAds _ads;
    Velmo::Engine::SqliteSettingsStore _store;
    // Before the application, whose container reports the logged player to them.
    Velmo::Platform::SimulatedAttribution _attribution{_store};
    Velmo::Platform::SteadyRetryClock _retryClock;
    Velmo::Platform::AnalyticsService _analytics;
    StartupAnalyticsInstaller _startupAnalytics{_analytics, _attribution};
    GameApplication _application;
    std::shared_ptr<Velmo::Platform::IOpenAddress> _openAddress;
    Velmo::Platform::ProcNetRoute _networkRoute;
    GameServices _gameServices;
    Velmo::Platform::NoNotificationPermission _notificationPermission;
    Velmo::Platform::DbusNotificationSender _desktopNotifications;
    Velmo::Platform::ReminderRegistry _reminders{_store};
    std::optional<Velmo::Platform::SystemdReminderTimer> _closedGameTimer;
    Velmo::Platform::ReminderWatcher _reminderWatcher{_reminders, _desktopNotifications};
    GameSceneLoader _gameScene{_scenes};
    StartupServices _startup;
    std::optional<GameScene> _game;
    std::function<std::string(const Velmo::Engine::Localization&)> _startNotice;
};
