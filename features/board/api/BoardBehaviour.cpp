/*
 * Runs the puzzle board: it lays a generated level out on pooled cells, applies the path rules and
 * reports moves, sounds, haptics and completion. Init describes the reactions to streams and Start
 * subscribes them. A new level goes through BuildBoard with input closed; the board view then
 * opens input and starts the game. Drags, keys, undo and restart all change the path through
 * ToggleCell. _hints holds the solution in order, _playingCells the player's path from the start
 * cell, and _history its recorded states.
 */
#include "features/board/api/BoardBehaviour.h"

#include "features/board/GridWalk.h"

#include "core/rx/Rx.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "features/board/GridWalk.h"
#include "features/board/api/CellBehaviour.h"
#include "features/board/api/HintAvailableStream.h"
#include "features/board/api/UserWantsToUseVibration.h"
#include "game/board/CellParameters.h"
#include "game/feedback/GameSound.h"
#include "game/feedback/IMoveRegistration.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelCompleteWrapper.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelSelection.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/ButtonClickStream.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace DI = Velmo::Common::DI;

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelSelection;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;
using Velmo::Engine::Animator;
using Velmo::Engine::Log;

const int BoardBehaviour::SELECT_KEY = Animator::StringToHash(CellParameters::Select);
const int BoardBehaviour::DIRECTION_IN_KEY = Animator::StringToHash(CellParameters::DirectionIn);
const int BoardBehaviour::DIRECTION_OUT_KEY = Animator::StringToHash(CellParameters::DirectionOut);
const int BoardBehaviour::ORDER_KEY = Animator::StringToHash(CellParameters::Order);
const int BoardBehaviour::START_KEY = Animator::StringToHash(CellParameters::Start);
const int BoardBehaviour::END_KEY = Animator::StringToHash(CellParameters::End);
const int BoardBehaviour::READY_KEY = Animator::StringToHash(CellParameters::Ready);

namespace {

// Pause between the completion of a level and the cells' end animation.
constexpr std::chrono::milliseconds EndDelay{300};

// A failed shipped seed must not leave the player on a board that cannot be played: the next
// seeds are tried with the same design item.
constexpr std::uint32_t FallbackSeeds = 64;

// Views during which the board's canvas is drawn by the camera of the view shown.
bool ShowsBoardBehind(int view) {
    return view == ViewConstants::Splash || view == ViewConstants::Gameboard ||
           view == ViewConstants::EndOfGame || view == ViewConstants::NewScenary ||
           view == ViewConstants::DiamondReward;
}

}  // namespace

// The canvas, raycaster and cells are kept as plain pointers and must outlive the board. The
// pool's size limits the boards that can be laid out, and its order is the order in which cells
// are handed out.
void BoardBehaviour::Setup(std::vector<CellBehaviour*> cellsPool, ITutorialGuide* tutoBehaviour,
                           Velmo::Engine::Canvas& canvas, Velmo::Engine::GraphicRaycaster& raycaster) {
    _cellsPool = std::move(cellsPool);
    _tutoBehaviour = tutoBehaviour;
    _canvas = &canvas;
    _raycaster = &raycaster;
    _hints.reserve(64);
    for (auto* cell : _cellsPool) cell->SetBoard(*this);
}

// Only assembles the chains; nothing reacts until Start subscribes them, so Init must run before
// Start. The view navigator is captured by reference and has to live as long as the subscriptions.
void BoardBehaviour::Init(
    ILevelInitializedStream& levelInitializedStream,
    DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesignDefinition&> gameDesign,
    DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesignDefinition&> dailyPuzzle,
    DI::Id<"Restart", Velmo::Engine::Button*> restart,
    Velmo::ViewManager::IViewChangedStream& viewChangedStream, IGameViewNavigator& viewNavigator,
    ILevelCompleteStream& levelCompleteStream, ILevelCompleteWrapper& levelComplete,
    Velmo::Common::User::IUserLoggedStream& userLoggedStream, HintAvailableStream& hintAvailableStream,
    UserWantsToUseVibration& userWantsToUseVibration, IMoveRegistration& registrationController,
    IGameSoundPlayer& soundPlayer) {
    _gameDesign = &gameDesign.Get();
    _dailyPuzzle = &dailyPuzzle.Get();
    _levelComplete = &levelComplete;
    _hintAvailableStream = &hintAvailableStream;
    _userWantsToUseVibration = &userWantsToUseVibration;
    _registrationController = &registrationController;
    _soundPlayer = &soundPlayer;

    // The board is built before the user is joined in, because replaying hints needs the cells
    // already laid out. _boardLevel is set last, once the board and its hints are ready.
    _chains.push_back(levelInitializedStream |
                      Rx::DoOnNext([this](const LevelStartData& data) { BuildBoard(data); }) |
                      Rx::WithLatestFrom(userLoggedStream,
                                         [](const LevelStartData& data, const std::shared_ptr<User>& user) {
                                             return std::make_tuple(data, user);
                                         }) |
                      Rx::Select([this](const std::tuple<LevelStartData, std::shared_ptr<User>>& entry) {
                          const auto& [data, user] = entry;
                          if (user) ReplayHints(data, *user);
                          _boardLevel = data;
                          return Rx::unit;
                      }));

    // A board without a restart button is allowed; it just gets no such chain.
    if (Velmo::Engine::Button* button = restart.Get(); button != nullptr) {
        _chains.push_back(Velmo::ViewManager::ClickEventsOf(*button) | Rx::Select([this](Rx::Unit) {
                              Restart();
                              return Rx::unit;
                          }));
    }

    _chains.push_back(viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
                          return ShowsBoardBehind(change.viewIn);
                      }) |
                      Rx::Select([this, &viewNavigator](const Velmo::ViewManager::ViewChangeData& change) {
                          if (_canvas != nullptr)
                              _canvas->worldCamera = viewNavigator.ViewCamera(change.viewIn);
                          return Rx::unit;
                      }));

    _chains.push_back(viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
                          return change.viewIn == ViewConstants::Gameboard;
                      }) |
                      Rx::Select([](const Velmo::ViewManager::ViewChangeData&) { return Rx::unit; }) |
                      Rx::DelayFrame(1) | Rx::Select([this](Rx::Unit) {
                          // The view can appear before any level has been prepared; input then
                          // stays closed.
                          if (!_boardLevel) return Rx::unit;
                          SetInputEnabled(true);
                          StartGame();
                          // The guide needs a path to show, so an empty board gets none even when
                          // the level asks for it.
                          if (_boardLevel->HasTuto && !_hints.empty()) SetTutoEnabled(true);
                          return Rx::unit;
                      }));

    // The end animation belongs to the board that was completed: a board built in the meantime
    // keeps its own look.
    _chains.push_back(levelCompleteStream | Rx::Select([this](const LevelStartData&) {
                          SetTutoEnabled(false);
                          SetInputEnabled(false);
                          // The build number travels through the delay. If build 3 is completed
                          // and a new level makes it 4 within the 300 ms, the numbers differ and
                          // the new board is not animated.
                          return _builds;
                      }) |
                      Rx::Delay(std::chrono::duration_cast<Velmo::Engine::Duration>(EndDelay)) |
                      Rx::Select([this](std::uint64_t completedBuild) {
                          if (completedBuild == _builds) EndAnimation();
                          return Rx::unit;
                      }));
}

void BoardBehaviour::Start() {
    for (auto& chain : _chains) _subscriptions.Add(chain.Subscribe(Rx::IgnoreValues<Rx::Unit>()));
}

void BoardBehaviour::OnDestroy() {
    _subscriptions.Dispose();
}

// Recording first closes off whatever changed since the last record, so the new drag becomes a
// step of its own.
void BoardBehaviour::BeginPath(CellBehaviour& cell) {
    RecordPath();
    ToggleCell(cell);
}

// Records the drag as a single step, however many cells it crossed; a drag that changed nothing
// adds none.
void BoardBehaviour::EndPath() {
    RecordPath();
}

// The start cell is on the path, so toggling it cuts everything after it. The records on both
// sides make the restart one step that undo can take back.
void BoardBehaviour::Restart() {
    if (_startCell == nullptr) return;
    RecordPath();
    ToggleCell(*_startCell);
    RecordPath();
}

bool BoardBehaviour::CanUndo() const {
    // Cells added since the last record count as a step too, so undo is offered in the middle of a
    // drag.
    return IsInputEnabled() && (_history.CanUndo() || _history.Differs(_playingCells));
}

bool BoardBehaviour::CanRedo() const {
    // An unrecorded change rules redo out, because recording it drops the steps ahead.
    return IsInputEnabled() && !_history.Differs(_playingCells) && _history.CanRedo();
}

bool BoardBehaviour::Undo() {
    if (!IsInputEnabled()) return false;
    // Saves the path as it stands, so that redo can return to it; without this an unrecorded part
    // would be lost.
    RecordPath();
    if (!_history.CanUndo()) return false;
    RestorePath(_history.Undo());
    return true;
}

bool BoardBehaviour::Redo() {
    if (!CanRedo()) return false;
    RestorePath(_history.Redo());
    return true;
}

// `from` is in cell units, as in CellsAlong, and the move is taken to end at the centre of `cell`.
// Holes in the board are skipped, and a cell beyond one is then refused by ToggleCell unless it
// touches the path's end.
void BoardBehaviour::DragTo(CellBehaviour& cell, Velmo::Engine::Vector2 from) {
    const IntPair to = cell.Index();
    for (const IntPair crossed : CellsAlong(from, {static_cast<float>(to.x), static_cast<float>(to.y)})) {
        // A crossed cell that completes the level ends the drag there.
        if (!_hints.empty() && _playingCells.size() >= _hints.size()) return;
        if (CellBehaviour* next = crossed == to ? &cell : CellAt(crossed)) ToggleCell(*next);
    }
}

// Searches the current board's cells rather than the pool, where unused cells may still carry an
// index from an earlier board. Returns null for holes and for positions off the board.
CellBehaviour* BoardBehaviour::CellAt(IntPair index) const {
    const auto found = std::find_if(_hints.begin(), _hints.end(), [index](const CellBehaviour* cell) {
        return cell != nullptr && cell->Index() == index;
    });
    return found == _hints.end() ? nullptr : *found;
}

// Moves the path's end by one cell for key input. Stepping onto the cell before the end takes one
// cell back; any other cell on the path is refused, since toggling it would cut off everything
// behind it. Returns false when nothing moved.
bool BoardBehaviour::MoveEnd(int dx, int dy) {
    if (!IsInputEnabled() || _playingCells.empty()) return false;
    const IntPair end = _playingCells.back()->Index();
    CellBehaviour* target = CellAt({end.x + dx, end.y + dy});
    if (target == nullptr) return false;
    const bool previous = _playingCells.size() >= 2 && _playingCells[_playingCells.size() - 2] == target;
    const bool onPath = std::find(_playingCells.begin(), _playingCells.end(), target) != _playingCells.end();
    if (onPath && !previous) return false;
    ToggleCell(*target);
    return true;
}

void BoardBehaviour::RecordPath() {
    _history.Record(_playingCells);
}

// Turns the current path into `path` by keeping their common beginning. From A B C D to A B E, two
// cells are shared: toggling B drops C and D, then toggling E adds it. Using ToggleCell keeps
// animations and registered moves in step with the path.
void BoardBehaviour::RestorePath(const PathHistory::Path& path) {
    std::size_t shared = 0;
    while (shared < path.size() && shared < _playingCells.size() && path[shared] == _playingCells[shared])
        ++shared;
    // Without a common first cell there is nothing to cut back to, so the path stays as it is.
    if (shared == 0) return;
    if (shared < _playingCells.size()) ToggleCell(*_playingCells[shared - 1]);
    for (std::size_t i = shared; i < path.size(); ++i) ToggleCell(*path[i]);
}

// The single rule for changing the path, chosen by the cell's position in it: the last cell only
// gives feedback, a cell not on the path extends it if it is a neighbour of the end, and an
// earlier cell becomes the new end.
void BoardBehaviour::ToggleCell(CellBehaviour& cell) {
    const auto found = std::find(_playingCells.begin(), _playingCells.end(), &cell);
    const auto a = found == _playingCells.end() ? -1 : static_cast<long>(found - _playingCells.begin());
    const auto count = static_cast<long>(_playingCells.size());
    // An empty path lands here as well, as -1 equals 0 - 1, so back() below is never called on an
    // empty vector.
    if (a == count - 1) {
        _soundPlayer->Play(GameSound::GameSelection);
        Vibrate(HapticKind::Selection);
        return;
    }
    if (a == -1) {
        CellBehaviour& out = *_playingCells.back();
        int direction = 0;
        // A cell that does not touch the end is ignored without sound, vibration or registered
        // move.
        if (!CheckDirection(cell, out, direction)) return;
        _playingCells.push_back(&cell);
        ActivateCell(cell, out, direction);
        _soundPlayer->Play(GameSound::GameSelection);
        // _hints counts every cell of the board, start and end included, and no cell enters the
        // path twice, so equal sizes mean that the board is filled.
        if (_playingCells.size() < _hints.size()) {
            Vibrate(HapticKind::Selection);
        } else {
            Vibrate(HapticKind::Success);
            _levelComplete->Complete();
        }
        _registrationController->GoFromLastToCell(out.Index(), cell.Index());
        return;
    }
    int order = 0;
    // Cuts from the end, one registered step back for each cell. With five cells and a = 1, three
    // go, with orders 0, 1 and 2. The size is at least 2 inside the loop, so a previous cell
    // exists.
    while (static_cast<long>(_playingCells.size()) > a + 1) {
        CellBehaviour& last = *_playingCells.back();
        _registrationController->GoBack();
        DeactivateCell(last, _playingCells[_playingCells.size() - 2], order);
        ++order;
        _playingCells.pop_back();
    }
    _soundPlayer->Play(GameSound::GameDeselection);
    Vibrate(HapticKind::Warning);
}

// Accepts cells that share a side and encodes where `last` lies as seen from `current`: -1 or 1
// along x, -2 or 2 along y. From (1, 3) to (2, 3) the index is -1. The same cell passes with 0,
// the value that also stands for no direction; a refusal leaves 0 too.
bool BoardBehaviour::CheckDirection(const CellBehaviour& current, const CellBehaviour& last, int& index) {
    const IntPair c = current.Index();
    const IntPair l = last.Index();
    index = 0;
    if (c.x != l.x && c.y != l.y) return false;
    if (std::abs(l.x - c.x) > 1 || std::abs(l.y - c.y) > 1) return false;
    index = (l.x - c.x) + 2 * (l.y - c.y);
    return true;
}

// Both cells get the same direction value, one as its entry and the other as its exit, so the two
// halves of the link agree.
void BoardBehaviour::ActivateCell(CellBehaviour& cell, CellBehaviour& outCell, int direction) {
    cell.SetBool(SELECT_KEY, true);
    cell.SetInteger(ORDER_KEY, 0);
    cell.SetInteger(DIRECTION_IN_KEY, direction);
    outCell.SetInteger(DIRECTION_OUT_KEY, direction);
}

// `order` is the cell's place in a run of removals, counted from the path's end. `previousCell`
// loses its exit, as it becomes the end; it is null when the whole pool is reset.
void BoardBehaviour::DeactivateCell(CellBehaviour& cell, CellBehaviour* previousCell, int order) {
    cell.SetBool(SELECT_KEY, false);
    cell.SetInteger(ORDER_KEY, order);
    cell.SetInteger(DIRECTION_OUT_KEY, 0);
    cell.SetInteger(DIRECTION_IN_KEY, 0);
    if (previousCell != nullptr) previousCell->SetInteger(DIRECTION_OUT_KEY, 0);
}

// Touches the animation only; the start cell has been on the path since LayOut.
void BoardBehaviour::StartCell(CellBehaviour& cell) {
    cell.SetTrigger(START_KEY);
    cell.SetBool(SELECT_KEY, true);
}

void BoardBehaviour::StartGame() {
    _soundPlayer->Play(GameSound::BoardApparition);
    if (_startCell != nullptr) StartCell(*_startCell);
    for (auto* cell : _cellsPool) {
        // Pool cells beyond the board's size are inactive and take no part.
        if (!cell->IsActive()) continue;
        cell->SetTrigger(READY_KEY);
        cell->SetHintTrigger(READY_KEY);
    }
}

// Cells arrive in row order, not path order, so each goes straight to its slot and the gaps hold
// null until filled. If index 4 comes first, the list grows to five with four nulls. Negative
// indices are ignored.
void BoardBehaviour::AddToHint(CellBehaviour& cell, int i) {
    if (i < 0) return;
    const auto index = static_cast<std::size_t>(i);
    if (_hints.size() <= index) _hints.resize(index + 1, nullptr);
    _hints[index] = &cell;
}

// Reveals the next hintsPerSelection cells of the solution and sends the player's path back to its
// first cell. The records before and after make this one undoable step, although undo restores
// only the path and leaves the revealed hints.
void BoardBehaviour::UseHints() {
    RecordPath();
    const auto total = static_cast<int>(_hints.size());
    for (int a = 0; a < hintsPerSelection; ++a) {
        const int i = _currentHints + a;
        if (i >= total) break;
        CellBehaviour* c = _hints[static_cast<std::size_t>(i)];
        // The first cell has no predecessor in the list, so the start cell stands in for it.
        CellBehaviour* p = i == 0 ? _startCell : _hints[static_cast<std::size_t>(i - 1)];
        if (c == nullptr || p == nullptr) continue;
        c->SetHintBool(SELECT_KEY, true);
        c->SetHintInteger(ORDER_KEY, a);
        int direction = 0;
        CheckDirection(*c, *p, direction);
        c->SetHintInteger(DIRECTION_IN_KEY, direction);
        p->SetHintInteger(DIRECTION_OUT_KEY, direction);
    }
    // Shortens the path directly instead of through ToggleCell, so using a hint plays no
    // deselection sound or vibration.
    while (_playingCells.size() > 1) {
        DeactivateCell(*_playingCells.back(), _playingCells[_playingCells.size() - 2], 0);
        _playingCells.pop_back();
    }
    // The counter may pass the total: with 10 cells and 4 per use, the third use reveals cells 8
    // and 9, sets it to 12 and publishes false.
    _currentHints += hintsPerSelection;
    RecordPath();
    _hintAvailableStream->OnNext(_currentHints < total);
}

void BoardBehaviour::BuildBoard(const LevelStartData& data) {
    // Marks a pending end animation as belonging to an older board.
    ++_builds;
    SetTutoEnabled(false);
    // Input stays closed until the board view is shown, so a level prepared behind another view
    // cannot be played early.
    SetInputEnabled(false);
    std::optional<Board> board;
    _boardSeed = Generate(data, board);
    _currentHints = 0;
    // Runs even when generation failed, so the previous level never stays playable and the empty
    // _hints brings up the notice.
    ClearBoard();
    if (_boardSeed) LayOut(*board);
    // A lone cell has no start to drag from: the player sees the notice rather than a cell that
    // never completes.
    if (_hints.size() == 1) {
        Log::Error("Board {} has a single cell: it cannot be played", *_boardSeed);
        ClearBoard();
    }
    // Comes after the single-cell check, so the guide receives the final cells, or an empty path
    // when the board was dropped.
    if (_tutoBehaviour != nullptr) _tutoBehaviour->SetPath(RectsOf(_hints));
    if (_unplayableNotice != nullptr) _unplayableNotice->SetActive(_hints.empty());
    _history.Reset(_playingCells);
}

// Drops every pointer into the pool together with the cells' state; an empty _hints is what marks
// the board as unplayable elsewhere.
void BoardBehaviour::ClearBoard() {
    ResetPool();
    _hints.clear();
    _playingCells.clear();
    _startCell = nullptr;
}

void BoardBehaviour::ReplayHints(const LevelStartData& data, const User& user) {
    // No credits are spent on hints for a board that cannot be played.
    _hintAvailableStream->OnNext(!_hints.empty());
    // Practice starts without hints, and the daily puzzle has a count of its own, apart from the
    // ordinary levels.
    const int n = data.Practice                                            ? 0
                  : data.LatticeType() == Level::LatticeType::daily_puzzle ? user.DailyPuzzleHintUsed()
                                                                           : user.GetUsedHint();
    for (int i = 0; i < n; ++i) UseHints();
    // Hints bought before this session are where the level starts, not steps to undo.
    _history.Reset(_playingCells);
}

// The raycaster's switch is the only record of whether input is open, so pointer input, keys, undo
// and redo are locked together.
bool BoardBehaviour::IsInputEnabled() const {
    return _raycaster != nullptr && _raycaster->Enabled();
}

void BoardBehaviour::ResetPool() {
    for (auto* cell : _cellsPool) {
        // Inactive cells were already reset when they were switched off, so only the cells of the
        // last board need work.
        if (!cell->IsActive()) continue;
        DeactivateCell(*cell, nullptr, 0);
        cell->SetHintBool(SELECT_KEY, false);
        cell->SetHintInteger(DIRECTION_IN_KEY, 0);
        cell->SetHintInteger(DIRECTION_OUT_KEY, 0);
        cell->SetActive(false);
    }
}

// Returns the seed that really produced the board, which differs from the level's id after a
// fallback, or nothing when no board could be made.
std::optional<std::int32_t> BoardBehaviour::Generate(const LevelStartData& data,
                                                     std::optional<Board>& board) const {
    const Velmo::Common::LevelDesign::GameDesignDefinition::Item* item = nullptr;
    try {
        item = &LevelSelection::BoardDesignItem(data, *_gameDesign, *_dailyPuzzle);
    } catch (const std::out_of_range& error) {
        Log::Error("Cannot create board {}: {}", data.LevelId(), error.what());
        // Without a design item other seeds cannot help, as they would all need the same item.
        return std::nullopt;
    }
    if (BoardGeneration::GetBoardArray(data.LevelId(), *item, board)) return data.LevelId();
    Log::Error("Cannot create board {}", data.LevelId());
    // Level 100 tries seeds 101 to 164 in order and keeps the first that works, so the same level
    // and design item lead to the same replacement.
    for (std::uint32_t k = 1; k <= FallbackSeeds; ++k) {
        // Seeds near the top of the range wrap round to the bottom.
        const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(data.LevelId()) + k);
        if (BoardGeneration::GetBoardArray(seed, *item, board)) {
            Log::Warning("Board of seed {} is played with seed {} instead", data.LevelId(), seed);
            return seed;
        }
    }
    return std::nullopt;
}

// Takes one pool cell for each non-empty square, row by row, and files it in _hints by its value.
// Expects ClearBoard to have run, since it appends to the path and the hints.
void BoardBehaviour::LayOut(const Board& board) {
    std::size_t k = 0;
    CellBehaviour* endCell = nullptr;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            const int v = board.at(x, y);
            if (v == BoardGeneration::EmptyValue) continue;
            // A partly laid out board could not be completed, so a pool that is too small clears
            // it all and leaves the board empty.
            if (k >= _cellsPool.size()) {
                Log::Error("Board of {} x {} needs more cells than the pool of {}", board.Width(),
                           board.Height(), _cellsPool.size());
                ClearBoard();
                return;
            }
            CellBehaviour& cell = *_cellsPool[k];
            cell.SetIndex(x, y, board.Width(), board.Height());
            if (v == BoardGeneration::EndValue) {
                endCell = &cell;
            } else {
                // Values count from 1 and slots from 0, so a square of value 5 goes to slot 4.
                AddToHint(cell, v - 1);
                if (v == BoardGeneration::StartValue) {
                    _playingCells.push_back(&cell);
                    _startCell = &cell;
                }
            }
            cell.SetActive(true);
            ++k;
        }
    }
    // The end square's value does not give its place in the path, so it is appended once all
    // numbered cells have their slots.
    if (endCell != nullptr) _hints.push_back(endCell);
}

void BoardBehaviour::SetInputEnabled(bool enabled) {
    if (_raycaster != nullptr) _raycaster->SetEnabled(enabled);
}

void BoardBehaviour::SetTutoEnabled(bool enabled) {
    if (_tutoBehaviour != nullptr) _tutoBehaviour->SetGuideEnabled(enabled);
}

void BoardBehaviour::EndAnimation() {
    for (auto* cell : _hints) {
        // A slot that no square filled is still null.
        if (cell == nullptr) continue;
        cell->SetTrigger(END_KEY);
        cell->SetHintTrigger(END_KEY);
    }
}

// Only publishes the wanted pattern; the board itself drives no device.
void BoardBehaviour::Vibrate(HapticKind kind) {
    _userWantsToUseVibration->OnNext(kind);
}
