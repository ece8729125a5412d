// The playing surface: builds each initialised level's board from the seed, lays its cells out
// from a fixed pool, keeps the solution path and the player's path, applies the path rule to
// every touch, reveals bought hints and reports completion. Feedback goes through the cells'
// animator parameters; sound, vibration and move registration are requests to other features.
#pragma once

#include "core/di/Id.h"
#include "core/rx/Unit.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/observable/Observable.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "features/board/PathHistory.h"
#include "features/board/api/HintAvailableStream.h"
#include "features/board/api/UserWantsToUseVibration.h"
#include "game/board/IBoardHints.h"
#include "game/board/ITutorialGuide.h"
#include "game/feedback/GameSound.h"
#include "game/feedback/HapticKind.h"
#include "game/feedback/IMoveRegistration.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelCompleteWrapper.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/levels/Board.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/LevelStartData.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Velmo::Engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
}  // namespace Velmo::Engine

class CellBehaviour;

class BoardBehaviour final : public Velmo::Engine::Component, public IBoardHints {
public:
    static const int SELECT_KEY;
    static const int DIRECTION_IN_KEY;
    static const int DIRECTION_OUT_KEY;
    static const int ORDER_KEY;
    static const int START_KEY;
    static const int END_KEY;
    static const int READY_KEY;

    // Solution cells revealed per hint.
    int hintsPerSelection = 5;

    // Scene set-up: the pool (its size bounds the path length of any board), the optional
    // tutorial, and the canvas with its input ray-caster.
    void Setup(std::vector<CellBehaviour*> cellsPool, ITutorialGuide* tutoBehaviour,
               Velmo::Engine::Canvas& canvas, Velmo::Engine::GraphicRaycaster& raycaster);

    // Shown, in place of the board, while the board of the level cannot be played (none could
    // be generated, or it has a single cell).
    void SetUnplayableNotice(Velmo::Engine::GameObject& notice) { _unplayableNotice = &notice; }

    void Init(
        ILevelInitializedStream& levelInitializedStream,
        Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesignDefinition&> gameDesign,
        Velmo::Common::DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesignDefinition&> dailyPuzzle,
        Velmo::Common::DI::Id<"Restart", Velmo::Engine::Button*> restart,
        Velmo::ViewManager::IViewChangedStream& viewChangedStream, IGameViewNavigator& viewNavigator,
        ILevelCompleteStream& levelCompleteStream, ILevelCompleteWrapper& levelComplete,
        Velmo::Common::User::IUserLoggedStream& userLoggedStream, HintAvailableStream& hintAvailableStream,
        UserWantsToUseVibration& userWantsToUseVibration, IMoveRegistration& registrationController,
        IGameSoundPlayer& soundPlayer);

    // A press starts a step of the history and its release ends it.
    void BeginPath(CellBehaviour& cell);
    void ToggleCell(CellBehaviour& cell);
    // The pointer, dragged from `from` (a position in cells, see GridWalk), reached `cell`: each
    // cell it crossed on the way, `cell` last, goes through the path rule in turn.
    void DragTo(CellBehaviour& cell, Velmo::Engine::Vector2 from);
    void EndPath();

    // Back to the start cell, as one step.
    void Restart();
    // Steps back or forward through the paths the player's steps left; false when there is none
    // to go to or the board takes no input. A redo that fills the board completes the level.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // A key move: the path grows from its end to the neighbour `dx`, `dy` away, or loses its end
    // when that neighbour is the cell before it. Moves in a row make one step. False when the
    // move is not allowed.
    bool MoveEnd(int dx, int dy);

    // False when the cells are not in one row or column, or more than one apart; otherwise the
    // direction code of the move from `last` to `current` (0 for the same cell).
    static bool CheckDirection(const CellBehaviour& current, const CellBehaviour& last, int& index);

    void ActivateCell(CellBehaviour& cell, CellBehaviour& outCell, int direction);
    void DeactivateCell(CellBehaviour& cell, CellBehaviour* previousCell, int order);
    void StartCell(CellBehaviour& cell);
    void StartGame();
    void AddToHint(CellBehaviour& cell, int i);
    void UseHints() override;

    // Public so that tests and tools can build boards without the streams.
    void BuildBoard(const Velmo::Common::LevelDesign::LevelStartData& data);
    void ReplayHints(const Velmo::Common::LevelDesign::LevelStartData& data,
                     const Velmo::Common::User::User& user);

    const std::vector<CellBehaviour*>& CellsPool() const { return _cellsPool; }
    const std::vector<CellBehaviour*>& Hints() const { return _hints; }
    const std::vector<CellBehaviour*>& PlayingCells() const { return _playingCells; }
    CellBehaviour* StartCellBehaviour() const { return _startCell; }
    int CurrentHints() const { return _currentHints; }
    // The seed the current board was generated from: the level's own, or the fallback that
    // replaced a failing one; nullopt when no board could be generated.
    std::optional<std::int32_t> BoardSeed() const { return _boardSeed; }
    bool IsInputEnabled() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ResetPool();
    // Hides every cell and forgets the solution and the player's path.
    void ClearBoard();
    // The seed that generated `board`, nullopt when none did.
    std::optional<std::int32_t> Generate(const Velmo::Common::LevelDesign::LevelStartData& data,
                                         std::optional<Board>& board) const;
    void LayOut(const Board& board);
    void SetInputEnabled(bool enabled);
    void SetTutoEnabled(bool enabled);
    void EndAnimation();
    void Vibrate(HapticKind kind);
    // Records the path as it stands as a step, if it changed since the last one.
    void RecordPath();
    // The cell of the board at `index`; null over a hole or outside the board.
    CellBehaviour* CellAt(IntPair index) const;
    // Reaches `path` by the path rules: cut back to what it shares with the current path, then
    // grown cell by cell.
    void RestorePath(const PathHistory::Path& path);

    ILevelCompleteWrapper* _levelComplete = nullptr;
    UserWantsToUseVibration* _userWantsToUseVibration = nullptr;
    std::vector<CellBehaviour*> _cellsPool;
    ITutorialGuide* _tutoBehaviour = nullptr;
    IMoveRegistration* _registrationController = nullptr;
    IGameSoundPlayer* _soundPlayer = nullptr;
    int _currentHints = 0;
    std::vector<CellBehaviour*> _hints;
    std::vector<CellBehaviour*> _playingCells;
    PathHistory _history;
    CellBehaviour* _startCell = nullptr;
    Velmo::Engine::Canvas* _canvas = nullptr;
    Velmo::Engine::GraphicRaycaster* _raycaster = nullptr;
    const Velmo::Common::LevelDesign::GameDesignDefinition* _gameDesign = nullptr;
    const Velmo::Common::LevelDesign::GameDesignDefinition* _dailyPuzzle = nullptr;
    // The latest level of the board chain: the one the next start plays.
    std::optional<Velmo::Common::LevelDesign::LevelStartData> _boardLevel;
    // Boards built so far.
    std::uint64_t _builds = 0;
    std::optional<std::int32_t> _boardSeed;
    Velmo::Engine::GameObject* _unplayableNotice = nullptr;

    std::vector<Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit>> _chains;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
    HintAvailableStream* _hintAvailableStream = nullptr;
};
