#include "app/runtime/GameRuntime.h"

#include "app/runtime/GameComposition.h"
#include "app/runtime/ProgressTransfer.h"
#include "app/scenes/gallery/GalleryScene.h"
#include "engine/log/Log.h"

#include <exception>
#include <utility>

GameRuntime::GameRuntime(std::filesystem::path dataDir, std::filesystem::path cacheDir)
    : _dataDir(std::move(dataDir)), _cacheDir(std::move(cacheDir)) {}

GameRuntime::~GameRuntime() {
    // The scenes' objects were composed from the application's containers: they go first.
    _scenes.DestroyAll();
    // The remote configuration's HTTP bridge posts its answers to this loop: it ends with them.
    _composition.reset();
}

bool GameRuntime::Start() {
    // Release builds offer no jump of their own (no flag, no console), but a jump asked before the
    // start still composes: whole-game tests set their level up through it in every build.
    const bool jumps = Velmo::Engine::IsDevelopmentBuild() || _levelJump.changeLevel;
    try {
        _composition = std::make_unique<GameComposition>(_scenes, _dataDir, _cacheDir, _recipe, Clipboard(),
                                                         jumps ? &_levelJump : nullptr, _practice);
    } catch (const std::exception& error) {
        Velmo::Engine::Log::Error("cannot start the game: {}", error.what());
        return false;
    }
    _composition->Services().progressImport = this;
    if (!_recipe.reminderCommand.empty()) _composition->DeliverRemindersWhenClosed(_recipe.reminderCommand);
    _composition->TellOnStart(std::exchange(_startNotice, {}));
    _composition->Start();
    return true;
}

void GameRuntime::ImportAndRestart(std::filesystem::path file) {
    // Posted rather than run here, because RestartWith destroys the scenes and composition the
    // call may come from.
    _loop.Inbox().Post([this, file = std::move(file)] { RestartWith(file); });
}

void GameRuntime::RestartWith(const std::filesystem::path& file) {
    Velmo::Engine::Log::Info("restarting the game to load the progress of {}", file.string());
    _scenes.DestroyAll();
    // The old game must be gone before the import opens its own store on the same folder.
    _composition.reset();
    const ProgressTransfer::Outcome outcome = ProgressTransfer::ImportFile(_dataDir, file);
    _startNotice = [outcome,
                    name = file.filename().string()](const Velmo::Engine::Localization& localization) {
        return outcome.code == 0 ? localization.Format("Progress/Loaded", name)
                                 : localization.Format("Progress/NotLoaded", name, outcome.reason);
    };
    // Without a game there is nothing left to show: the run ends as if the player had quit.
    if (!Start()) _input.Enqueue(Velmo::Engine::InputEvent::Quit());
}

void GameRuntime::StartGallery() {
    _scenes.Register(GalleryScene::BuildIndex, GalleryScene::Name, &GalleryScene::Build);
    _scenes.Load(GalleryScene::BuildIndex);
}

Velmo::Engine::ISettingsStore* GameRuntime::Store() {
    return _composition ? &_composition->Store() : nullptr;
}

bool GameRuntime::FinishSaving() {
    // Without a composition nothing is waiting to be saved, which counts as success.
    return !_composition || _composition->FinishSaving();
}

GameScene* GameRuntime::Game() {
    return _composition ? _composition->Game() : nullptr;
}

Velmo::Platform::IAdNetworkSdk* GameRuntime::AdNetwork() {
    return _composition ? &_composition->AdNetwork() : nullptr;
}

std::vector<Velmo::Engine::Scene*> GameRuntime::LiveScenes() {
    return {&_scenes.Persistent(), &_scenes.Active()};
}
