// The game as the player starts it: the settings store of the data folder, the application
// context, the platform services, and the loading scene that leads to the game scene.
#pragma once

#include "app/scenes/game/GameApplication.h"
#include "app/scenes/game/GameServices.h"
#include "core/services/INotificationPermission.h"
#include "engine/store/SqliteSettingsStore.h"
#include "features/startup/GameSceneLoader.h"
#include "features/startup/StartupServices.h"
#include "platform/log/LogAnalyticsUserProperties.h"
#include "platform/sim/attribution/SimulatedAttribution.h"

#include <filesystem>
#include <optional>

class GameComposition {
public:
    // `levelJump`, when given, is the debug console's and must outlive the composition. `cacheDir`
    // holds the remote configuration's cache; empty: the user's cache folder. `rumble` plays the
    // board's vibrations on a controller while it lives. `practice` holds the boards of shared codes
    // to open and `clipboard` takes the board's code; both must outlive the composition.
    GameComposition(Velmo::Engine::SceneManager& scenes, const std::filesystem::path& dataDir,
                    const std::filesystem::path& cacheDir = {}, LevelJumpOptions* levelJump = nullptr,
                    std::weak_ptr<IHaptics> rumble = {}, PracticeRequest* practice = nullptr,
                    Velmo::Platform::IClipboard* clipboard = nullptr);
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // Registers the loading scene (0) and the game scene (1) and loads the loading scene.
    void Start();
    // Waits briefly for the last saves; false (logged) when some changes could not be saved.
    bool FinishSaving();
    // The game scene once it is built; null before.
    GameScene* Game() { return _game ? &*_game : nullptr; }

private:
    Velmo::Engine::SceneManager& _scenes;
    Velmo::Engine::SqliteSettingsStore _store;
    GameApplication _application;
    GameServices _gameServices;
    Velmo::Platform::SimulatedAttribution _attribution{_store};
    Velmo::Platform::LogAnalyticsUserProperties _analytics;
    Velmo::Platform::NoNotificationPermission _notificationPermission;
    GameSceneLoader _gameScene{_scenes};
    StartupServices _startup;
    std::optional<GameScene> _game;
};
