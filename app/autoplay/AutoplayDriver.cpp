#include "app/autoplay/AutoplayDriver.h"

#include "core/di/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/BoardBehaviour.h"
#include "gameplay/board/CellBehaviour.h"
#include "gameplay/board/IMoveRegistration.h"
#include "gameplay/flow/ILevelCompleteStream.h"
#include "gameplay/flow/ViewConstants.h"
#include "ui/viewmanager/ViewManager.h"
#include "user/IUserLoggedStream.h"
#include "user/User.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Engine::InputEvent;
using Velmo::Engine::Vector2;

namespace {

Vector2 ScreenOf(Velmo::Engine::Component& component) {
    return component.Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();
}

int Credits(Velmo::Common::DI::Container& container) {
    int credits = 0;
    container.Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe(
            [&credits](const std::shared_ptr<Velmo::Common::User::User>& user) { credits = user->Credits(); })
        .Dispose();
    return credits;
}

bool AreNeighbours(const CellBehaviour& a, const CellBehaviour& b) {
    return std::abs(a.Index().x - b.Index().x) + std::abs(a.Index().y - b.Index().y) == 1;
}

}  // namespace

AutoplayDriver::AutoplayDriver(Velmo::Engine::FrameLoop& loop, Velmo::Engine::InputSystem& input,
                               GameScene& scene, std::ostream& out)
    : _loop(loop), _input(input), _scene(scene), _out(out) {
    _completions = scene.container->Resolve<ILevelCompleteStream>().Subscribe(
        [this](const LevelStartData& level) { OnCompleted(level); });
}

AutoplayDriver::~AutoplayDriver() {
    _completions.Dispose();
}

void AutoplayDriver::Step() {
    const auto start = std::chrono::steady_clock::now();
    _loop.Step();
    _frames.push_back({std::chrono::steady_clock::now() - start, _scene.board->Hints().size()});
}

bool AutoplayDriver::WaitFor(int maxFrames, const std::function<bool()>& condition) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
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

// A wrong move (a cell that is not next to the path's end), half the solution, a cut back to
// its second cell, then the whole solution from there.
void AutoplayDriver::PlayLevel() {
    auto& board = *_scene.board;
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

void AutoplayDriver::OnCompleted(const LevelStartData& level) {
    const int total = _scene.container->Resolve<CountingMoveRegistration>().Moves();
    const int moves = total - _movesAtStart;
    _movesAtStart = total;
    _out << fmt::format("level {} seed {} cells {} moves {} credits {}\n", level.LevelIndex(),
                        level.LevelId(), _scene.board->Hints().size(), moves, Credits(*_scene.container));
    _out.flush();
    ++_finished;
}

bool AutoplayDriver::Run(const AutoplayOptions& options) {
    auto& board = *_scene.board;
    if (!options.replaying) {
        if (!WaitFor(600, [this] { return _scene.viewManager->CurrentView() == ViewConstants::Splash; }))
            return false;
        Step();
        Tap(ScreenOf(*_scene.playButton));
    }
    for (int played = 0; played < options.levels; ++played) {
        if (!WaitFor(options.maxFramesPerLevel, [&board, this] {
                return board.IsInputEnabled() &&
                       _scene.viewManager->CurrentView() == ViewConstants::Gameboard;
            }))
            return false;
        const int finished = _finished;
        if (!options.replaying) PlayLevel();
        if (!WaitFor(options.maxFramesPerLevel, [this, finished] { return _finished > finished; }))
            return false;
    }
    return true;
}
