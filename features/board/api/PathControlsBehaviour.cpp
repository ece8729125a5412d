/*
 * Polls the board during Update instead of listening to it: Refresh copies CanUndo and CanRedo
 * onto the buttons, and ReadKeys runs if the board is shown. Undo and redo keys go through Press
 * to the button, whose click subscription from Start calls the board, so keys and taps share one
 * path. Setup has to come before Start, because Start already reads the board.
 */
#include "features/board/api/PathControlsBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "features/board/api/BoardBehaviour.h"
#include "ui/widgets/ButtonClickStream.h"

#include <array>
#include <utility>

namespace Rx = Velmo::Common::Rx;

using Velmo::Engine::Input;
using Velmo::Engine::Key;

namespace {

struct KeyMove {
    Key key;
    int dx;
    int dy;
};

// Rows grow downwards on the board.
constexpr std::array<KeyMove, 8> Moves{{{Key::Up, 0, -1},
                                        {Key::W, 0, -1},
                                        {Key::Down, 0, 1},
                                        {Key::S, 0, 1},
                                        {Key::Left, -1, 0},
                                        {Key::A, -1, 0},
                                        {Key::Right, 1, 0},
                                        {Key::D, 1, 0}}};

}  // namespace

void PathControlsBehaviour::Setup(BoardBehaviour& board, Buttons buttons, std::function<bool()> boardShown) {
    _board = &board;
    _buttons = buttons;
    _boardShown = std::move(boardShown);
}

void PathControlsBehaviour::Start() {
    if (_buttons.undo != nullptr)
        _subscriptions.Add(Velmo::ViewManager::ClickStreamOf(*_buttons.undo).Subscribe([this](Rx::Unit) {
            _board->Undo();
        }));
    if (_buttons.redo != nullptr)
        _subscriptions.Add(Velmo::ViewManager::ClickStreamOf(*_buttons.redo).Subscribe([this](Rx::Unit) {
            _board->Redo();
        }));
    Refresh();
}

void PathControlsBehaviour::Update() {
    // Refreshing before the keys gives a pressed button its current state; the second pass shows
    // what the keys changed in the same frame.
    Refresh();
    if (!_boardShown()) return;
    ReadKeys();
    Refresh();
}

void PathControlsBehaviour::OnDestroy() {
    _subscriptions.Dispose();
}

void PathControlsBehaviour::Refresh() {
    if (_buttons.undo != nullptr) _buttons.undo->SetInteractable(_board->CanUndo());
    if (_buttons.redo != nullptr) _buttons.redo->SetInteractable(_board->CanRedo());
}

void PathControlsBehaviour::ReadKeys() {
    const auto* z = Input::Pressed(Key::Z);
    // Redo is tested first, since Shift+Z is also a Z press and would otherwise undo. One frame
    // runs redo or undo, not both.
    if (Input::GetKeyDown(Key::Y) || (z != nullptr && z->shift)) {
        Press(_buttons.redo);
    } else if (z != nullptr || Input::GetKeyDown(Key::Backspace)) {
        Press(_buttons.undo);
    }
    if (Input::GetKeyDown(Key::R)) Press(_buttons.restart);
    if (Input::GetKeyDown(Key::H)) Press(_buttons.hint);
    // No early exit: Up and Right in the same frame give MoveEnd(0, -1) and then MoveEnd(1, 0).
    for (const KeyMove& move : Moves) {
        if (Input::GetKeyDown(move.key)) _board->MoveEnd(move.dx, move.dy);
    }
}

void PathControlsBehaviour::Press(Velmo::Engine::Button* button) {
    if (button != nullptr) button->Click();
}
