#include "app/autoplay/AutoplayDriver.h"

#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/di/Container.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/InputDispatcher.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/analytics/api/RegistrationController.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/ads/IInterstitialShownStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/ButtonFocusController.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace DI = Velmo::Common::DI;

using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Engine::InputEvent;
using Velmo::Engine::Key;
using Velmo::Engine::Vector2;

namespace {

// Longer than the board's popup delay, at 60 frames a second.
constexpr int BoardPopupFrames = 30;

Vector2 ScreenOf(Velmo::Engine::Component& component) {
    return component.Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();
}

int Credits(DI::Container& container) {
    int credits = 0;
    container.Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe(
            [&credits](const std::shared_ptr<Velmo::Common::User::User>& user) { credits = user->Credits(); })
        .Dispose();
    return credits;
}

bool IsWithin(const Velmo::Engine::GameObject& object, const Velmo::Engine::GameObject& ancestor) {
    for (const auto* at = &object; at != nullptr; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

bool AreNeighbours(const CellBehaviour& a, const CellBehaviour& b) {
    return std::abs(a.Index().x - b.Index().x) + std::abs(a.Index().y - b.Index().y) == 1;
}

}  // namespace

AutoplayDriver::AutoplayDriver(GameRuntime& runtime, std::ostream& out)
    : _runtime(runtime), _loop(runtime.Loop()), _input(runtime.Input()), _out(out) {}

AutoplayDriver::~AutoplayDriver() {
    _completions.Dispose();
    _bonuses.Dispose();
    _ads.Dispose();
    _steps.Dispose();
}

void AutoplayDriver::Step() {
    const auto start = std::chrono::steady_clock::now();
    _loop.Step();
    if (_scene != nullptr)
        _frames.push_back({std::chrono::steady_clock::now() - start, _scene->board->Hints().size()});
    PrintWhenSaved();
}

// Every save of the lines' frame (progression, tries, rewards) is handed over by now.
void AutoplayDriver::PrintWhenSaved() {
    if (_pendingLines.empty()) return;
    std::weak_ptr<int> alive = _alive;
    _savingSince = std::chrono::steady_clock::now();
    Velmo::Common::PlayerPrefsStream::GetInstance().Store().WhenSaved(
        [this, alive, lines = std::move(_pendingLines)] {
            if (!alive.lock()) return;
            _savingSince.reset();
            for (const Line& line : lines) {
                _out << line.text;
                if (line.level) ++_finished;
            }
            _out.flush();
        });
    _pendingLines.clear();
}

// A short loss of focus now and then, from a fixed seed: the game must carry on after each.
void AutoplayDriver::LoseFocusAtRandom() {
    if (_focusLossesPerMille <= 0) return;
    if (_focusLossFrames > 0) {
        if (--_focusLossFrames == 0) _focusLoss.Release();
        return;
    }
    _focusLossState = _focusLossState * 1664525u + 1013904223u;
    if ((_focusLossState >> 8) % 1000 >= static_cast<std::uint32_t>(_focusLossesPerMille)) return;
    _focusLoss = Velmo::Engine::ApplicationFocus::Hold();
    _focusLossFrames = 1 + static_cast<int>((_focusLossState >> 20) % 30);
}

void AutoplayDriver::FollowAds() {
    auto& container = *_scene->container;
    if (auto* shown = container.TryResolve<Ads::IInterstitialShownStream>())
        _ads.Add(shown->Subscribe([this](Velmo::Common::Rx::Unit) {
            _pendingLines.push_back({"ad interstitial shown\n", false});
        }));
    if (auto* ended = container.TryResolve<Ads::IRewardedEndedStream>())
        _ads.Add(ended->Subscribe([this](const Ads::AdRewardData& outcome) {
            std::string text = outcome.hasReward
                                   ? fmt::format("completed credits {}", Credits(*_scene->container))
                               : outcome.isError  ? "error"
                               : outcome.wasShown ? "closed"
                                                  : "not available";
            _pendingLines.push_back({"ad rewarded " + text + "\n", false});
        }));
}

bool AutoplayDriver::TapIfReachable(Velmo::Engine::Button& button) {
    if (!button.Owner().ActiveInHierarchy() || !button.IsInteractable()) return false;
    const auto corners = button.Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenCorners();
    const Vector2 at = (corners[0] + corners[2]) / 2;
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(at);
    if (!hit) return false;
    for (auto* object = &hit->graphic->Owner(); object != nullptr; object = object->Parent()) {
        if (object == &button.Owner()) {
            Tap(at);
            return true;
        }
    }
    return false;
}

// Taps the rewarded view's ending once it pops up after the video, wherever the wait is: a popup
// closed over the rewarded view leads back to it.
void AutoplayDriver::AnswerRewardedEnding() {
    if (_scene->viewManager->CurrentView() != ViewConstants::Rewarded) return;
    if (!Velmo::Engine::ApplicationFocus::HasFocus()) return;
    if (!TapIfReachable(*_scene->rewardedWonButton)) TapIfReachable(*_scene->rewardedCancelButton);
}

bool AutoplayDriver::LeaveRewardedView() {
    constexpr int VideoFrames = 3000;
    if (WaitFor(VideoFrames,
                [this] { return _scene->viewManager->CurrentView() != ViewConstants::Rewarded; }))
        return true;
    _stopReason =
        fmt::format("the rewarded video did not end within {} s of play, as long as autoplay watches one",
                    VideoFrames / 60);
    return false;
}

bool AutoplayDriver::WatchOfferedVideo() {
    auto* offer = _scene->rewardedOfferButton;
    // The board view takes touches once its entrance is over.
    if (offer == nullptr || !WaitFor(30, [this, offer] { return TapIfReachable(*offer); })) return true;
    if (!WaitFor(60, [this] { return _scene->viewManager->CurrentView() == ViewConstants::Rewarded; }))
        return true;
    return LeaveRewardedView();
}

// Frames run while a save goes to disk would record how fast the disk is: on a slow one the next
// level began before the run ended, or the game's time ran on until a video was ready. So the game
// waits for the disk; a save that fails, outlasts its limit or meets a stop goes on through the
// frames, whose checks report it.
bool AutoplayDriver::AwaitSave() {
    auto& store = Velmo::Common::PlayerPrefsStream::GetInstance().Store();
    while (_savingSince && store.Status().Ok() &&
           std::chrono::steady_clock::now() - *_savingSince <= MaxSaveWait &&
           !(_stopRequested && _stopRequested()))
        store.Flush(SaveWaitSlice);
    return !_savingSince;
}

bool AutoplayDriver::SaveFailed() const {
    const auto status = Velmo::Common::PlayerPrefsStream::GetInstance().Store().Status();
    if (status.Ok()) return false;
    Velmo::Engine::Log::Error(
        "autoplay stops: the game cannot be saved ({}), so the level in play is not reported", status.reason);
    return true;
}

// Steps the loading scene until it has built the game scene, answering the consent panel of a
// first launch on the way.
bool AutoplayDriver::ReachGame(const AutoplayOptions& options) {
    const bool reached = WaitFor(options.maxFramesPerLevel, [this, &options] {
        if (!options.replaying) AnswerConsent();
        return _runtime.Game() != nullptr;
    });
    if (!reached) return false;
    _scene = _runtime.Game();
    _completions = _scene->container->Resolve<ILevelCompleteStream>().Subscribe(
        [this](const LevelStartData& level) { OnCompleted(level); });
    _bonuses = _scene->container->Resolve<IDailyBonusObtained>().Subscribe(
        [this](const DailyBonusObtainedData& paid) {
            _pendingLines.push_back({fmt::format("daily bonus {}\n", paid.bonusAmount), false});
        });
    _steps = _scene->container->Resolve<RegistrationController>().Steps().Subscribe(
        [this](RegistrationController::GameAction step) {
            if (step != RegistrationController::GameAction::Back &&
                step != RegistrationController::GameAction::Hint)
                ++_moves;
        });
    return true;
}

// Taps accept once the panel is up and a tap at the button would reach it.
void AutoplayDriver::AnswerConsent() {
    auto* accept = _runtime.Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
    if (accept == nullptr || !accept->ActiveInHierarchy()) return;
    const Vector2 at = ScreenOf(*accept->GetComponent<Velmo::Engine::RectTransform>());
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(at);
    if (!hit || &hit->graphic->Owner() != accept) return;
    if (_keyboard) {
        PressByKeys(_runtime.Scenes().Active(), *accept->GetComponent<Velmo::Engine::Button>());
    } else {
        Tap(at);
    }
}

// The view takes its continue only once its card is in: tap, and again half a second later, as a
// player would, until the view goes.
void AutoplayDriver::ContinueReward() {
    if (_scene->viewManager->CurrentView() != ViewConstants::DiamondReward) return;
    if (_lastRewardTap && _frames.size() - *_lastRewardTap < RewardTapInterval) return;
    auto& button = *_scene->rewardContinueButton;
    const Vector2 at = ScreenOf(button);
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(at);
    if (!hit || !IsWithin(hit->graphic->Owner(), button.Owner())) return;
    _lastRewardTap = _frames.size();
    Tap(at);
}

bool AutoplayDriver::WaitFor(int maxFrames, const std::function<bool()>& condition) {
    for (int frames = 0; frames < maxFrames;) {
        if (condition()) return true;
        if (_scene != nullptr && !_replaying) {
            AnswerPopups();
            ContinueReward();
            AnswerRewardedEnding();
        }
        if (_stopRequested && _stopRequested()) return false;
        if (_savingSince && AwaitSave()) continue;
        Step();
        // Only while waiting: a tap or drag is never split by it.
        if (_scene != nullptr) LoseFocusAtRandom();
        // A durable save takes the disk's time, not the game's: a busy disk must not use up the
        // level's frames, only the save's own limit.
        if (!_savingSince) {
            ++frames;
        } else if (std::chrono::steady_clock::now() - *_savingSince > MaxSaveWait) {
            Velmo::Engine::Log::Error("autoplay stops: a level's save was not durable within {} s",
                                      std::chrono::duration_cast<std::chrono::seconds>(MaxSaveWait).count());
            return false;
        }
    }
    if (condition()) return true;
    const std::string_view view =
        _scene != nullptr ? ViewConstants::GetNameForView(_scene->viewManager->CurrentView()) : "loading";
    _stopReason = fmt::format("the game did not go on within {} frames ({} s of play) on the view \"{}\"",
                              maxFrames, maxFrames / 60, view);
    return false;
}

void AutoplayDriver::Tap(Vector2 at) {
    _input.Enqueue(InputEvent::PointerDown(0, at));
    _input.Enqueue(InputEvent::PointerUp(0, at));
    Step();
}

void AutoplayDriver::Drag(const std::vector<CellBehaviour*>& cells) {
    if (cells.empty()) return;
    _input.Enqueue(InputEvent::PointerDown(0, ScreenOf(*cells.front())));
    for (std::size_t i = 1; i < cells.size(); ++i)
        _input.Enqueue(InputEvent::PointerMove(0, ScreenOf(*cells[i])));
    _input.Enqueue(InputEvent::PointerUp(0, ScreenOf(*cells.back())));
    Step();
}

bool AutoplayDriver::Reachable(Velmo::Engine::Component& component) const {
    if (!component.Owner().ActiveInHierarchy()) return false;
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(ScreenOf(component));
    return hit && &hit->graphic->Owner() == &component.Owner();
}

// A popup is answered as a player in a hurry would: the daily bonus collected, the rating put off.
void AutoplayDriver::AnswerPopups() {
    if (_scene->viewManager->CurrentView() != ViewConstants::Popups) return;
    for (auto* button : {_scene->bonusCollectButton, _scene->ratingLaterButton}) {
        if (button != nullptr && Reachable(*button)) {
            Tap(ScreenOf(*button));
            return;
        }
    }
}

// The start screen's popup comes once its title is in; the daily puzzle's offer within a second.
bool AutoplayDriver::SettleStartScreen() {
    constexpr int StartScreenFrames = 150;
    WaitFor(StartScreenFrames, [] { return false; });
    if (_stopRequested && _stopRequested()) return false;
    auto* daily = _scene->dailyPuzzleButton;
    if (daily == nullptr || !daily->Owner().ActiveInHierarchy()) return true;
    return PlayDailyPuzzle();
}

bool AutoplayDriver::PlayDailyPuzzle() {
    _scene->container->Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe([this](const std::shared_ptr<Velmo::Common::User::User>& user) {
            _dailyPuzzle = user->DailyBonusLevelId();
        })
        .Dispose();
    _dailyPuzzleDone = false;
    bool opened = false;
    for (int attempt = 0; attempt < 20 && !opened; ++attempt) {
        if (Reachable(*_scene->dailyPuzzleButton)) Tap(ScreenOf(*_scene->dailyPuzzleButton));
        opened =
            WaitFor(30, [this] { return _scene->viewManager->CurrentView() == ViewConstants::Gameboard; });
    }
    auto& board = *_scene->board;
    if (!opened || !WaitFor(600, [&board, this] {
            return board.IsInputEnabled() && _scene->viewManager->CurrentView() == ViewConstants::Gameboard;
        }))
        return false;
    if (!CanPlay()) return false;
    PlayLevel();
    bool failed = false;
    return WaitFor(
               2000,
               [this, &failed] {
                   return (_dailyPuzzleDone && _scene->viewManager->CurrentView() == ViewConstants::Splash) ||
                          (failed = SaveFailed());
               }) &&
           !failed;
}

void AutoplayDriver::PressKey(Key key) {
    _input.Enqueue(InputEvent::KeyDown(key));
    Step();
    _input.Enqueue(InputEvent::KeyUp(key));
    Step();
}

bool AutoplayDriver::PressByKeys(Velmo::Engine::Scene& scene, Velmo::Engine::Button& button) {
    auto* focus = Velmo::ViewManager::ButtonFocusController::Of(scene);
    if (focus == nullptr) return false;
    const std::size_t reachable = focus->Reachable().size();
    for (std::size_t tabs = 0; tabs <= reachable && focus->Focused() != &button; ++tabs) PressKey(Key::Tab);
    if (focus->Focused() != &button) return false;
    PressKey(Key::Enter);
    return true;
}

void AutoplayDriver::MoveAlong(const std::vector<CellBehaviour*>& solution, std::size_t cells) {
    auto& board = *_scene->board;
    for (std::size_t i = board.PlayingCells().size(); i < cells && i < solution.size(); ++i) {
        const IntPair from = solution[i - 1]->Index();
        const IntPair to = solution[i]->Index();
        PressKey(to.x > from.x   ? Key::Right
                 : to.x < from.x ? Key::Left
                 : to.y > from.y ? Key::Down
                                 : Key::Up);
    }
}

// The start screen holds input back while its title comes in: tap play again, as a player would,
// until the board opens.
bool AutoplayDriver::OpenBoard() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (_keyboard) {
            PressByKeys(_scene->board->Owner().GetScene(), *_scene->playButton);
        } else {
            Tap(ScreenOf(*_scene->playButton));
        }
        if (WaitFor(30, [this] { return _scene->viewManager->CurrentView() == ViewConstants::Gameboard; }))
            return true;
    }
    return false;
}

// The solution is dragged from its start to a second cell: a board that could not be generated,
// or has a single cell, leaves nothing to play.
bool AutoplayDriver::CanPlay() {
    const auto cells = _scene->board->Hints().size();
    if (cells >= 2) return true;
    std::string level = "the current level";
    _scene->container->Resolve<ILevelInitializedStream>()
        .Subscribe([&level](const LevelStartData& data) { level = data.ToString(); })
        .Dispose();
    Velmo::Engine::Log::Error("The board of {} cannot be played ({} cells): autoplay stops", level, cells);
    return false;
}

// A wrong move (a cell that is not next to the path's end), half the solution, a cut back to
// its second cell, then the whole solution from there.
void AutoplayDriver::PlayLevel() {
    auto& board = *_scene->board;
    const std::vector<CellBehaviour*> solution = board.Hints();
    for (auto* cell : solution) {
        if (cell != solution.front() && !AreNeighbours(*cell, *solution.front())) {
            Tap(ScreenOf(*cell));
            break;
        }
    }
    const std::size_t half = std::max<std::size_t>(2, solution.size() / 2);
    Drag(std::vector<CellBehaviour*>(solution.begin(), solution.begin() + static_cast<long>(half)));
    Tap(ScreenOf(*solution[1]));
    Drag(std::vector<CellBehaviour*>(solution.begin() + 1, solution.end()));
}

// Keys only: half the solution by arrows, an undo of that run of moves and its redo, a step back
// towards the cell before the end, then the rest of the solution.
void AutoplayDriver::PlayLevelByKeys() {
    const std::vector<CellBehaviour*> solution = _scene->board->Hints();
    const std::size_t half = std::max<std::size_t>(2, solution.size() / 2);
    MoveAlong(solution, half);
    PressKey(Key::Z);
    PressKey(Key::Y);
    const IntPair end = solution[half - 1]->Index();
    const IntPair before = solution[half - 2]->Index();
    PressKey(before.x > end.x ? Key::D : before.x < end.x ? Key::A : before.y > end.y ? Key::S : Key::W);
    MoveAlong(solution, solution.size());
}

void AutoplayDriver::OnCompleted(const LevelStartData& level) {
    const int moves = _moves - _movesAtStart;
    _movesAtStart = _moves;
    const std::string played = fmt::format("seed {} cells {} moves {} credits {}\n",
                                           _scene->board->BoardSeed().value_or(level.LevelId()),
                                           _scene->board->Hints().size(), moves, Credits(*_scene->container));
    if (level.LatticeType() == Velmo::Common::LevelDesign::Level::LatticeType::daily_puzzle) {
        _pendingLines.push_back(
            {fmt::format("daily puzzle {} {}", _dailyPuzzle.value_or(-1), played), false});
        _dailyPuzzleDone = true;
        return;
    }
    _pendingLines.push_back({fmt::format("level {} {}", level.LevelIndex(), played), true});
}

bool AutoplayDriver::Run(const AutoplayOptions& options) {
    _stopRequested = options.stopRequested;
    _replaying = options.replaying;
    _focusLossesPerMille = options.replaying ? 0 : options.focusLossesPerMille;
    _focusLossState = options.focusLossSeed;
    _keyboard = options.keyboard;
    if (!ReachGame(options)) return false;
    FollowAds();
    auto& board = *_scene->board;
    if (!options.replaying) {
        if (!WaitFor(600, [this] { return _scene->viewManager->CurrentView() == ViewConstants::Splash; }))
            return false;
        if (!SettleStartScreen() || !OpenBoard()) return false;
    }
    for (int played = 0; played < options.levels; ++played) {
        // A player plays once nothing covers the game (an ad, another window).
        auto boardReady = [&board, this] {
            return board.IsInputEnabled() && _scene->viewManager->CurrentView() == ViewConstants::Gameboard &&
                   Velmo::Engine::ApplicationFocus::HasFocus();
        };
        if (!WaitFor(options.maxFramesPerLevel, boardReady)) return false;
        if (!options.replaying && !CanPlay()) return false;
        // A popup due on the board comes a moment after the level begins: a player sees it and
        // answers it before moving.
        if (!options.replaying) {
            WaitFor(BoardPopupFrames, [] { return false; });
            if (!WaitFor(options.maxFramesPerLevel, boardReady)) return false;
        }
        if (!options.replaying && options.hintOnLevel == played) Tap(ScreenOf(*_scene->hintButton));
        if (!options.replaying && (!WatchOfferedVideo() || !WaitFor(options.maxFramesPerLevel, boardReady)))
            return false;
        if (!options.replaying && _keyboard) {
            PlayLevelByKeys();
        } else if (!options.replaying) {
            PlayLevel();
        }
        // Counted against the levels played, not the reports seen so far: a replay's input keeps the
        // recording's pace while a slow disk delays reports, so two of them may land in one wait.
        bool failed = false;
        if (!WaitFor(options.maxFramesPerLevel,
                     [this, played, &failed] { return _finished > played || (failed = SaveFailed()); }) ||
            failed)
            return false;
    }
    return true;
}
