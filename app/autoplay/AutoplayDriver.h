// Plays the game as a player would, through the input system only: accepts the consent panel of a
// first launch, opens the board from the splash view once the game scene is built, then on each
// level makes a few wrong moves and a cut before dragging the solution. Prints one line per finished level
// once the store reports its completion durable, and gives up when the store cannot save: "level <levelIndex>
// seed <seed> cells <L> moves <m> credits <c>", with the seed the board was generated from (a failing one is
// replaced by a fallback). In replay mode it sends no input of its own (the input system replays a recording)
// and only reports.
#pragma once

#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "game/levels/LevelStartData.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CellBehaviour;

struct AutoplayOptions {
    int levels = 1;
    // Send no input: a recording is being replayed into the input system.
    bool replaying = false;
    // Keys only, no pointer: Tab and Return for buttons, arrows for the path, undo and redo.
    bool keyboard = false;
    // Gives up when a level, or the start until the game scene, takes longer than this many frames.
    int maxFramesPerLevel = 20000;
    // Checked before every frame: when it says so the run ends between frames, unfinished.
    std::function<bool()> stopRequested = nullptr;
};

class AutoplayDriver {
public:
    // The runtime must have been started.
    AutoplayDriver(GameRuntime& runtime, std::ostream& out);
    ~AutoplayDriver();

    // False when a level could not be finished in time.
    bool Run(const AutoplayOptions& options);

    // Logic time of every frame stepped on the game scene, and the playable cells of its board.
    struct Frame {
        std::chrono::nanoseconds duration;
        std::size_t cells;
    };
    const std::vector<Frame>& Frames() const { return _frames; }
    int FinishedLevels() const { return _finished; }

private:
    // How long a completed level may wait for its save on a slow disk before autoplay gives up.
    static constexpr std::chrono::seconds MaxSaveWait{60};

    void Step();
    bool ReachGame(const AutoplayOptions& options);
    void AnswerConsent();
    bool OpenBoard();
    bool WaitFor(int maxFrames, const std::function<bool()>& condition);
    void Tap(Velmo::Engine::Vector2 at);
    void Drag(const std::vector<CellBehaviour*>& cells);
    // A key pressed in one frame and let go in the next.
    void PressKey(Velmo::Engine::Key key);
    // Tabs to `button` and presses Return; false when the focus never reaches it.
    bool PressByKeys(Velmo::Engine::Scene& scene, Velmo::Engine::Button& button);
    // Arrow keys along `solution` from the path's end until the path holds `cells` of it.
    void MoveAlong(const std::vector<CellBehaviour*>& solution, std::size_t cells);
    // False, with the level logged, when the board has fewer than two cells.
    bool CanPlay();
    void PlayLevel();
    void PlayLevelByKeys();
    void OnCompleted(const Velmo::Common::LevelDesign::LevelStartData& level);
    void PrintWhenSaved();
    bool SaveFailed() const;

    GameRuntime& _runtime;
    Velmo::Engine::FrameLoop& _loop;
    Velmo::Engine::InputSystem& _input;
    GameScene* _scene = nullptr;
    std::ostream& _out;
    std::vector<Frame> _frames;
    int _finished = 0;
    std::function<bool()> _stopRequested;
    bool _keyboard = false;
    // Accepted moves counted before the level being played.
    int _movesAtStart = 0;
    Velmo::Common::Rx::Disposable _completions;
    // The line of the level just completed, until the saves of its frame are handed to the store.
    std::optional<std::string> _completedLine;
    // Since when a completed level waits for its save to be durable, while it does.
    std::optional<std::chrono::steady_clock::time_point> _savingSince;
    // Store reports that arrive after the driver is gone find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
