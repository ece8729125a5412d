// Plays the game scene as a player would, through the input system only: opens the board from
// the splash view, then on each level makes a few wrong moves and a cut before dragging the
// solution. Prints one line per finished level once its completion is saved:
// "level <levelIndex> seed <seed> cells <L> moves <m> credits <c>". In replay mode it sends no
// input of its own (the input system replays a recording) and only reports.
#pragma once

#include "app/scenes/game/GameServices.h"
#include "engine/FrameLoop.h"
#include "engine/input/InputSystem.h"
#include "gameplay/levels/LevelStartData.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

class CellBehaviour;

struct AutoplayOptions {
    int levels = 1;
    // Send no input: a recording is being replayed into the input system.
    bool replaying = false;
    // Gives up when a level takes longer than this many frames.
    int maxFramesPerLevel = 20000;
};

class AutoplayDriver {
public:
    AutoplayDriver(Velmo::Engine::FrameLoop& loop, Velmo::Engine::InputSystem& input, GameScene& scene,
                   std::ostream& out);
    ~AutoplayDriver();

    // False when a level could not be finished in time.
    bool Run(const AutoplayOptions& options);

    // Logic time of every frame stepped, and the playable cells of the board it played on.
    struct Frame {
        std::chrono::nanoseconds duration;
        std::size_t cells;
    };
    const std::vector<Frame>& Frames() const { return _frames; }
    int FinishedLevels() const { return _finished; }

private:
    void Step();
    bool WaitFor(int maxFrames, const std::function<bool()>& condition);
    void Tap(Velmo::Engine::Vector2 at);
    void Drag(const std::vector<CellBehaviour*>& cells);
    void PlayLevel();
    void OnCompleted(const Velmo::Common::LevelDesign::LevelStartData& level);

    Velmo::Engine::FrameLoop& _loop;
    Velmo::Engine::InputSystem& _input;
    GameScene& _scene;
    std::ostream& _out;
    std::vector<Frame> _frames;
    int _finished = 0;
    // Accepted moves counted before the level being played.
    int _movesAtStart = 0;
    Velmo::Common::Rx::Disposable _completions;
};
