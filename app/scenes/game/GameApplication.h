// The application-wide context the game scene is composed into: the configuration asset, the
// remote configuration service, the settings store in the data folder, localisation, the shipped
// level lists and the application container (configuration streams, logged user). One per run;
// it must outlive the game scene.
#pragma once

#include "app/installers/ApplicationContainer.h"
#include "app/installers/RemoteConfigService.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/store/SettingsStore.h"
#include "features/themes/api/ThemeCollection.h"
#include "game/levels/LevelAssetSet.h"

#include <filesystem>
#include <memory>
#include <optional>

class GameApplication {
public:
    // `assets` holds config/, i18n/, levels/ and themes/; `cacheDir` the remote configuration's cache (empty:
    // the user's cache folder). Throws std::runtime_error when the level lists cannot be read or one
    // of them is empty, and the configuration loader's error for an unreadable asset.
    // `startupAnalytics`, when given, must outlive the application.
    GameApplication(const std::filesystem::path& assets, Velmo::Engine::ISettingsStore& store,
                    const std::filesystem::path& cacheDir = {},
                    Velmo::Common::DI::IInstaller* startupAnalytics = nullptr);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    const Velmo::Common::ApplicationConfig& Config() const { return _config; }
    Velmo::Common::DI::Container& Container() { return _application->Container(); }
    // The settings store the player's progress is kept in.
    Velmo::Engine::ISettingsStore& Store() { return _store; }
    Velmo::Common::LevelDesign::LevelAssetSet& Levels() { return _levels; }
    Velmo::Engine::Localization& Localization() { return _localization; }
    // The shipped themes (themes/); a theme that cannot be read is replaced by the classic one.
    Velmo::Theme::ThemeCollection& Themes() { return _themes; }

private:
    Velmo::Engine::ISettingsStore& _store;
    Velmo::Common::PlayerPrefsStream _prefs;
    Velmo::Common::ApplicationConfig _config;
    RemoteConfigService _remoteConfig;
    Velmo::Engine::Localization _localization;
    Velmo::Common::LevelDesign::LevelAssetSet _levels;
    Velmo::Theme::ThemeCollection _themes;
    // Built once the level lists are read.
    std::optional<ApplicationContainer> _application;
};
