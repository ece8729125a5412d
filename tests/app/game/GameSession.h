// The whole game started as a player starts it, headless, with the steps whole-game tests take:
// frames until a condition holds, taps at what is drawn, and the way through consent to the start
// screen.
#pragma once

#include "app/runtime/GameRecipe.h"
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/startup/api/GameSceneLoader.h"
#include "game/flow/ViewConstants.h"
#include "game/user/WallClock.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CellBehaviour;

struct GameSessionOptions {
    // Empty: a folder of the session's own. Set: a folder that outlives the session, for a saved
    // game prepared beforehand or a later start on it.
    std::filesystem::path dataDir{};
    // Set: the game jumps to that progression once started.
    std::optional<int> level{};
    // Headless unless a test says otherwise: ads close by themselves at their end.
    GameRecipe recipe{.headless = true};
    // Set: the session's wall clock starts there and runs on the frame loop's time.
    std::optional<std::chrono::system_clock::time_point> clockStart{};
    // Set: the session's wall clock, in place of the system's.
    Velmo::Common::WallClock::Clock wallClock{};
    // How many frames `StepUntil` waits when not told.
    int frameLimit = 600;
};

class GameSession {
public:
    using Vector2 = Velmo::Engine::Vector2;
    using InputEvent = Velmo::Engine::InputEvent;
    using GameObject = Velmo::Engine::GameObject;
    using RectTransform = Velmo::Engine::RectTransform;

    explicit GameSession(GameSessionOptions options = {});

    bool StepUntil(const std::function<bool()>& condition) { return StepUntil(condition, _frameLimit); }
    bool StepUntil(const std::function<bool()>& condition, int frames);
    // As StepUntil, each check made once the saves asked so far are on disk: what the game does only
    // after a durable save (the ledger's movements) then comes at the same frame however slow the disk.
    bool StepUntilSaved(const std::function<bool()>& condition);

    // A finger down and up at `at`, handled on the next frame.
    void Touch(Vector2 at);
    // A touch, and the time its button's press takes to play.
    void Tap(Vector2 at);
    // A finger down on the first of `cells`, dragged through them all and lifted on the last, all
    // handled on the next frame.
    void Drag(const std::vector<CellBehaviour*>& cells);
    // The back key pressed and let go, handled on the next frame.
    void PressBack();
    // Taps the middle of the object at `path` once a touch there reaches it; false if it never does.
    bool Tap(std::string_view path);
    // Taps until the view manager shows `view`: the start screen holds input while its title
    // comes in, as a player who taps again would find.
    bool TapUntilShown(const Velmo::Engine::Component& button, int view);
    bool TapUntilShown(std::string_view path, int view);

    static Vector2 Middle(GameObject& object);
    static Vector2 Middle(const Velmo::Engine::Component& component) { return Middle(component.Owner()); }
    // Whether a touch at `at` lands on that very object.
    bool Reaches(const Velmo::Engine::Component& component, Vector2 at);
    // Whether a touch at its middle lands on the object or on something drawn within it.
    bool TakesTouches(GameObject& object);
    GameObject* Object(std::string_view path) { return runtime.Scenes().Active().Find(path); }

    int Shown() { return runtime.Game()->viewManager->CurrentView(); }
    // Whether the game scene has replaced the loading scene (it is built behind the loading bar).
    bool InGameScene() { return runtime.Scenes().ActiveIndex() == GameSceneLoader::GameSceneIndex; }
    bool BoardShown();
    // The notification banner's text while it shows; empty otherwise.
    std::string Banner();
    // The player's progression as the game holds it.
    int Progression();

    // Steps until the loading scene's consent panel waits for an answer; its accept button, or
    // null when it does not come.
    GameObject* WaitForConsent();
    // Touches consent's accept button once the panel waits; false when it does not come.
    bool AcceptConsent();
    // Waits for the start screen of the game scene, as a start that asks no consent does; null
    // when it does not come.
    GameScene* ReachStartScreen();
    // Accepts consent on the loading scene and waits for the start screen of the game scene.
    // Null when either does not come.
    GameScene* EnterGame();

private:
    int _frameLimit;

public:
    // The data folder, unless the options name one.
    Velmo::Testing::TempDir dir;
    // The remote configuration's cache, of this session alone.
    Velmo::Testing::TempDir cache;
    GameRuntime runtime;
};
