/*
 * Builds the game's long-lived objects on one settings store, then registers the scenes and loads
 * the first one. The constructor connects the services, and Start hands them to the scene steps.
 * When the game scene is built, a callback keeps it and points reminders and the start notice at
 * its banner. On the way out, FinishSaving arms the reminder timer and waits for the store.
 */
#include "app/runtime/GameComposition.h"

#include "app/scenes/game/GameSceneBuilder.h"
#include "app/scenes/loading/Startup.h"
#include "core/storage/DataStorage.h"
#include "engine/io/AssetFolder.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "features/sound/api/SoundManagerBuilder.h"
#include "platform/analytics/AnalyticsSinkBuilder.h"
#include "platform/log/LogOpenAddress.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// Long enough for a last commit on a working disk, short enough that closing the window is prompt.
constexpr std::chrono::milliseconds kExitSaveWait{100};

// Whole-object files go beside the settings store, in the data folder of this run.
const std::filesystem::path& FileStorageAt(const std::filesystem::path& dataDir) {
    // This runs while the arguments of `_store` are evaluated, so the location is set before the
    // store and the application are constructed. Returning the folder lets the call sit in the
    // initializer list.
    Velmo::Common::DataStorage::SAVING_LOCATION = dataDir;
    return dataDir;
}

// A saved game that is there but cannot be opened at all is never covered by a new player: the
// game does not start over it.
Velmo::Engine::SqliteSettingsStore& RefuseUnopenedSave(Velmo::Engine::SqliteSettingsStore& store) {
    // Both conditions are needed: an unsaved state without a file found passes, and only a file
    // that exists but did not open stops the start.
    const auto status = store.Status();
    if (status.state == Velmo::Engine::SaveStatus::State::Unsaved && store.FoundFile())
        throw std::runtime_error(
            fmt::format("the saved game {} cannot be opened ({}), and a new player would hide it",
                        store.FilePath().string(), status.reason));
    return store;
}

}  // namespace

// Members are constructed in the order the header declares them, not the order written here.
// `_store` must stay ahead of `_application`, whose arguments check it: if the check throws, no
// application is built and the members already made are destroyed.
GameComposition::GameComposition(Velmo::Engine::SceneManager& scenes, const std::filesystem::path& dataDir,
                                 const std::filesystem::path& cacheDir, const GameRecipe& recipe,
                                 Velmo::Platform::IClipboard& clipboard, LevelJumpOptions* levelJump,
                                 PracticeRequest& practice)
    : _scenes(scenes),
      _headless(recipe.headless),
      _ads(Velmo::Engine::AssetFolder::Default(), Velmo::Engine::FrameLoop::Current()),
      _store(FileStorageAt(dataDir), &Velmo::Engine::FrameLoop::Current().Inbox()),
      _application(Velmo::Engine::AssetFolder::Default(), RefuseUnopenedSave(_store), cacheDir,
                   &_startupAnalytics),
      _openAddress(recipe.openAddress ? recipe.openAddress
                                      : std::make_shared<Velmo::Platform::LogOpenAddress>()),
      _gameServices{_application, levelJump,       &_analytics, _openAddress.get(), recipe.rumble,
                    nullptr,      &_ads.Network(), &practice,   &clipboard},
      _startup{_application.Config(),   _store,    _application.Localization(), _attribution, _analytics,
               _notificationPermission, _gameScene} {
    _gameServices.notifications = &_reminders;
    // Made absolute now, so a later change of the working directory does not move it. The
    // closed-game timer gets this same path.
    _gameServices.dataFolder = std::filesystem::absolute(dataDir);
    _gameServices.networkRoute = &_networkRoute;
    _gameServices.analyticsSharing = &_analytics;
    auto sinks = Velmo::Platform::AnalyticsSinkBuilder::Build(_application.Config(), dataDir, _retryClock);
    _analytics.Attach(std::move(sinks.local), std::move(sinks.upload));
}

// Members are destroyed in reverse order of declaration, so `_reminderWatcher` goes before
// `_closedGameTimer`, whose address it may have been given, and `_store` outlasts the application
// and the reminders.
GameComposition::~GameComposition() = default;

void GameComposition::Start() {
    // One effect pool for the whole run, kept across scene loads.
    SoundManagerBuilder::Build(_scenes.Persistent());
    _ads.AddScreen(_scenes.Persistent(), _headless, _application.Localization());
    // The callback captures `this` and runs with the built scene; until then Game() returns null.
    _gameScene.Register("Game", GameSceneSteps(_gameServices, [this](const GameScene& built) {
                            _game = built;
                            ShowNoticesOn(built);
                        }));
    RegisterLoadingScene(_scenes, _startup);
    // Loading comes last, after the persistent objects are added and the scenes registered.
    _scenes.Load(0);
}

void GameComposition::ShowNoticesOn(const GameScene& game) {
    auto& banner = game.container->Resolve<InGameNotification::IInGameNotificationStream>();
    // The function holds a reference to this scene's banner, so it may be used only while that
    // scene's container exists. A newly built scene sets its own delivery.
    _reminderWatcher.SetDelivery(
        [&banner](const std::string& message) { banner.ShowNotification(message, std::nullopt, false); });
    // The exchange empties `_startNotice`, so the notice appears once even if the game scene is
    // built again. Its text is made only now, with the application's localization.
    if (_startNotice)
        banner.ShowNotification(std::exchange(_startNotice, {})(_application.Localization()), std::nullopt,
                                false);
}

void GameComposition::DeliverRemindersWhenClosed(std::vector<std::string> deliverCommand) {
    // The optional holds the timer inside the composition, so the address passed on stays valid
    // until the composition ends.
    _closedGameTimer.emplace(_store, _gameServices.dataFolder, std::move(deliverCommand));
    _reminderWatcher.SetClosedGameTimer(&*_closedGameTimer);
}

bool GameComposition::FinishSaving() {
    // Arming comes before the flush, so it happens even when the flush fails and this returns
    // false.
    _reminderWatcher.ArmClosedGameTimer();
    if (_store.Flush(kExitSaveWait)) return true;
    Velmo::Engine::Log::Error("Exiting with changes that are not saved: {}", _store.Status().reason);
    return false;
}
