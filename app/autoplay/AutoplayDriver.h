// Plays the game as a player would, through the input system only: accepts the consent panel of a
// first launch, opens the board from the splash view once the game scene is built, then on each
// level makes a few wrong moves and a cut before dragging the solution, and continues past the
// credits rewards without watching their videos. Prints one line per finished level
// once the store reports its completion durable, and gives up when the store cannot save: "level <levelIndex>
// seed <seed> cells <L> moves <m> credits <c>", with the seed the board was generated from (a failing one is
// replaced by a fallback). On the start screen it collects a daily bonus that is presented ("daily
// bonus <amount>") and plays a daily puzzle that is offered before the levels ("daily puzzle <id>
// seed ... credits <c>", as a level line; not counted in the levels). In replay mode it sends no input of its
// own (the input system replays a recording) and only reports.
// It meets ads as a player does: waits while one covers the game, watches the board's offered video
// before a level and leaves the rewarded view by its won or cancel button, and prints a line per
// ad outcome between the level lines: "ad interstitial shown", "ad rewarded completed credits <c>",
// "ad rewarded closed", "ad rewarded error", "ad rewarded not available".
#pragma once

#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/input/ApplicationFocus.h"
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
    // Buys a hint at the start of this level of the run (0: the first one played), before the moves.
    std::optional<int> hintOnLevel{};
    // Keys only, no pointer: Tab and Return for buttons, arrows for the path, undo and redo.
    bool keyboard = false;
    // Gives up when a level, or the start until the game scene, takes longer than this many frames.
    int maxFramesPerLevel = 20000;
    // Checked before every frame: when it says so the run ends between frames, unfinished.
    std::function<bool()> stopRequested = nullptr;
    // Out of a thousand frames, how many start a short loss of focus (another window, a call).
    int focusLossesPerMille = 0;
    std::uint32_t focusLossSeed = 1;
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
    // Why Run returned false when the game stopped going on: the wait that ran out; else empty.
    const std::string& StopReason() const { return _stopReason; }
    // Whether the driver itself keeps the game out of focus now (AutoplayOptions::focusLossesPerMille).
    bool LosingFocus() const { return _focusLoss.Active(); }

private:
    // How long a completed level may wait for its save on a slow disk before autoplay gives up.
    static constexpr std::chrono::seconds MaxSaveWait{60};
    // How long one wait on the store lasts before the driver looks at its status and a stop again.
    static constexpr std::chrono::milliseconds SaveWaitSlice{20};
    // Frames between two taps on the credits-reward view's continue button.
    static constexpr std::size_t RewardTapInterval = 30;

    void Step();
    bool ReachGame(const AutoplayOptions& options);
    void AnswerConsent();
    // On the credits-reward view, taps continue once a tap there would reach it.
    void ContinueReward();
    bool OpenBoard();
    // Taps the daily bonus popup's collect button, or the rating popup's later, once a tap would reach it.
    void AnswerPopups();
    // Leaves the start screen time for its popup and its daily puzzle offer, then plays the offer.
    bool SettleStartScreen();
    bool PlayDailyPuzzle();
    bool Reachable(Velmo::Engine::Component& component) const;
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
    void FollowAds();
    // Watches the board's offered video, if any, and comes back to the board; false when stuck.
    bool WatchOfferedVideo();
    void AnswerRewardedEnding();
    bool LeaveRewardedView();
    // Taps the button when a tap at it would reach it; whether it did.
    bool TapIfReachable(Velmo::Engine::Button& button);
    void LoseFocusAtRandom();
    void PrintWhenSaved();
    bool SaveFailed() const;
    bool AwaitSave();

    GameRuntime& _runtime;
    Velmo::Engine::FrameLoop& _loop;
    Velmo::Engine::InputSystem& _input;
    GameScene* _scene = nullptr;
    std::ostream& _out;
    std::vector<Frame> _frames;
    int _finished = 0;
    std::function<bool()> _stopRequested;
    // The frame of the last tap on the credits-reward view's continue button.
    std::optional<std::size_t> _lastRewardTap;
    bool _replaying = false;
    bool _keyboard = false;
    // Accepted moves: in all, and before the level being played.
    int _moves = 0;
    int _movesAtStart = 0;
    Velmo::Common::Rx::Disposable _completions;
    Velmo::Common::Rx::Disposable _steps;
    Velmo::Common::Rx::Disposable _bonuses;
    // The daily puzzle in play, by its identifier, until its completion is reported.
    std::optional<int> _dailyPuzzle;
    bool _dailyPuzzleDone = false;
    struct Line {
        std::string text;
        bool level;
    };
    // Lines (levels and ad outcomes, in order) until the saves of their frame are handed to the store.
    std::vector<Line> _pendingLines;
    Velmo::Common::Rx::CompositeDisposable _ads;
    int _focusLossesPerMille = 0;
    std::uint32_t _focusLossState = 1;
    int _focusLossFrames = 0;
    Velmo::Engine::ApplicationFocus::Cover _focusLoss;
    // Since when a completed level waits for its save to be durable, while it does.
    std::optional<std::chrono::steady_clock::time_point> _savingSince;
    std::string _stopReason;
    // Store reports that arrive after the driver is gone find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
