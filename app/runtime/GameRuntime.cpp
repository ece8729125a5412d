#include "app/runtime/GameRuntime.h"

#include "app/runtime/GameComposition.h"
#include "app/scenes/gallery/GalleryScene.h"
#include "engine/log/Log.h"

#include <exception>

GameRuntime::GameRuntime(std::filesystem::path dataDir, std::filesystem::path cacheDir)
    : _dataDir(std::move(dataDir)), _cacheDir(std::move(cacheDir)) {}

GameRuntime::~GameRuntime() {
    // The scenes' objects were composed from the application's containers: they go first.
    _scenes.DestroyAll();
    // The remote configuration's HTTP bridge posts its answers to this loop: it ends with them.
    _composition.reset();
}

bool GameRuntime::Start() {
    try {
        _composition = std::make_unique<GameComposition>(
            _scenes, _dataDir, _cacheDir, Velmo::Engine::IsDevelopmentBuild() ? &_levelJump : nullptr,
            _rumble, _openAddress, _headless, &_practice, _clipboard);
    } catch (const std::exception& error) {
        Velmo::Engine::Log::Error("cannot start the game: {}", error.what());
        return false;
    }
    _composition->Start();
    return true;
}

void GameRuntime::StartGallery() {
    _scenes.Register(GalleryScene::BuildIndex, GalleryScene::Name, &GalleryScene::Build);
    _scenes.Load(GalleryScene::BuildIndex);
}

bool GameRuntime::FinishSaving() {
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
