/*
 * Builds the application context in member order: the configuration asset is read first because
 * the remote configuration is constructed from it, then the translations and themes load. The
 * level lists are read in the constructor's body, and a failed read or an empty list throws before
 * the application container exists.
 */
#include "app/scenes/game/GameApplication.h"

#include "core/config/ApplicationConfigLoader.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace {

Velmo::Common::ApplicationConfig LoadConfig(const std::filesystem::path& assets) {
    Velmo::Common::ApplicationConfigLoader::Sources sources;
    sources.asset = assets / "config" / "application.json";
    return Velmo::Common::ApplicationConfigLoader::Load(sources);
}

}  // namespace

GameApplication::GameApplication(const std::filesystem::path& assets, Velmo::Engine::ISettingsStore& store,
                                 const std::filesystem::path& cacheDir,
                                 Velmo::Common::DI::IInstaller* startupAnalytics)
    : _store(store),
      _prefs(store),
      _config(LoadConfig(assets)),
      _remoteConfig(_config, Velmo::Common::ApplicationConfigLoader::SystemEnvironment(), cacheDir),
      _localization(assets / "i18n"),
      _themes(Velmo::Theme::ThemeCollection::Load(assets / "themes")) {
    // Until a stored player's own choice takes over at log-in, the screens (consent first) speak the
    // desktop's language.
    _localization.SetCurrentLanguage(Velmo::Engine::Localization::SystemLanguageCode());
    std::string error;
    if (!_levels.Load(assets / "levels", error)) throw std::runtime_error(error);
    if (const auto empty = _levels.EmptyList())
        throw std::runtime_error(
            fmt::format("{}: the level list holds no level", (assets / "levels" / *empty).string()));
    // Emplaced last and also declared last, so the container is destroyed first, while the
    // configuration, localisation and preferences it was given still exist.
    _application.emplace(_config, _localization, _prefs, nullptr, startupAnalytics);
}

GameApplication::~GameApplication() = default;
