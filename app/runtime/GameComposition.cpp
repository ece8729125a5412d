#include "app/runtime/GameComposition.h"

#include "app/scenes/game/GameSceneBuilder.h"
#include "app/scenes/loading/Startup.h"

GameComposition::GameComposition(Velmo::Engine::SceneManager& scenes, const std::filesystem::path& dataDir,
                                 const std::filesystem::path& cacheDir, LevelJumpOptions* levelJump,
                                 std::weak_ptr<IHaptics> rumble)
    : _scenes(scenes),
      _store(dataDir),
      _application(GameApplication::DefaultAssets(), _store, cacheDir),
      _gameServices{_application, levelJump, &_analytics, std::move(rumble)},
      _startup{_application.Config(),   _store,    _application.Localization(), _attribution, _analytics,
               _notificationPermission, _gameScene} {}

GameComposition::~GameComposition() = default;

void GameComposition::Start() {
    _gameScene.Register("Game",
                        GameSceneSteps(_gameServices, [this](const GameScene& built) { _game = built; }));
    RegisterLoadingScene(_scenes, _startup);
    _scenes.Load(0);
}
