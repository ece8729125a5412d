// The objects every run of the game is made of, in the order a frame needs them: the frame
// loop, then input (so each frame handles input before any scene updates), tweens, and the
// scenes. Windowed and headless runs share it; only the front end driving the loop differs.
#pragma once

#include "app/runtime/GameRecipe.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/services/IClipboard.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/LevelJumpOptions.h"
#include "game/flow/PracticeRequest.h"
#include "game/progress/IProgressImport.h"
#include "game/runtime/RuntimeServices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameComposition;
struct GameScene;

class GameRuntime final : public Velmo::Common::IProgressImport {
public:
    // `cacheDir` holds the remote configuration's cache; empty: the user's cache folder.
    explicit GameRuntime(std::filesystem::path dataDir, std::filesystem::path cacheDir = {});
    ~GameRuntime() override;
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // The screen, focus, clock and ledger of this run.
    Velmo::Common::RuntimeServices& Services() { return _services; }
    Velmo::Engine::FrameLoop& Loop() { return _loop; }
    Velmo::Engine::InputSystem& Input() { return _input; }
    Velmo::Engine::SceneManager& Scenes() { return _scenes; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    // What the game started next is composed with; change it before Start.
    GameRecipe& Recipe() { return _recipe; }
    // The developer level jump, composed in development builds only.
    LevelJumpOptions& LevelJump() { return _levelJump; }
    // The boards of shared codes the game opens as practice levels once it has started.
    PracticeRequest& Practice() { return _practice; }
    // The recipe's clipboard; without one, a clipboard of the run.
    Velmo::Platform::IClipboard& Clipboard() {
        return _recipe.clipboard != nullptr ? *_recipe.clipboard : _memoryClipboard;
    }

    // Loads the loading scene, which asks for consent on a first launch and then builds the game
    // scene. Call it once the front end has sized the screen, since scenes read it on waking;
    // the audio device may come later, as sources find it when they play. False (with the error
    // logged) when the game's assets or saved settings cannot be used.
    bool Start();
    // Loads the widget gallery instead: the front end's own showcase (`velmo --gallery`).
    void StartGallery();
    // The started game's settings store; null before Start, and in the gallery.
    Velmo::Engine::ISettingsStore* Store();
    // Waits briefly for the last saves before exit; false (logged) when changes could not be saved.
    bool FinishSaving();
    // The game scene once the loading scene has built it; null before, and in the gallery.
    GameScene* Game();
    // The ad network of the started game; null before Start, and in the gallery.
    Velmo::Platform::IAdNetworkSdk* AdNetwork();
    // The scenes alive now, the persistent one first.
    std::vector<Velmo::Engine::Scene*> LiveScenes();

    // At the start of the next frame: ends the game (saving what it holds), imports the file into
    // the data folder, and starts the game again, which tells the player how the import went.
    void ImportAndRestart(std::filesystem::path file) override;

private:
    void RestartWith(const std::filesystem::path& file);

    // Declaration order is construction order, and the reverse is teardown: the scenes go
    // before the tweens and input, and those before their loop, which goes before the services.
    Velmo::Common::RuntimeServices _services;
    Velmo::Engine::FrameLoop _loop;
    Velmo::Engine::InputSystem _input{_loop};
    Velmo::Engine::TweenRunner _tweens{_loop};
    Velmo::Engine::SceneManager _scenes{_loop};
    std::filesystem::path _dataDir;
    std::filesystem::path _cacheDir;
    LevelJumpOptions _levelJump;
    PracticeRequest _practice;
    Velmo::Platform::MemoryClipboard _memoryClipboard;
    GameRecipe _recipe;
    // What the game started next tells the player first, in its language.
    std::function<std::string(const Velmo::Engine::Localization&)> _startNotice;
    std::unique_ptr<GameComposition> _composition;
};
