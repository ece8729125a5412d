/*
 * Registers the gallery scene under its build index, loads it on start, and lists the persistent
 * and active scenes as live.
 */
#include "app/GameRuntime.h"

#include "app/scenes/GalleryScene.h"

GameRuntime::GameRuntime(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {
    _scenes.Register(GalleryScene::BuildIndex, GalleryScene::Name, &GalleryScene::Build);
}

void GameRuntime::Start() {
    _scenes.Load(GalleryScene::BuildIndex);
}

std::vector<Velmo::Engine::Scene*> GameRuntime::LiveScenes() {
    return {&_scenes.Persistent(), &_scenes.Active()};
}
