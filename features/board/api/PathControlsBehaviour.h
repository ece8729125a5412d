// The board's controls besides the pointer: the undo and redo buttons (usable only while there is
// a step to take), and the keys while the board view is the one shown. Z, Ctrl+Z and Backspace
// undo, Y and Ctrl+Shift+Z redo, R restarts and H buys a hint, each by pressing its button as a
// tap would; the arrows and WASD move the path's end.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Velmo::Engine {
class Button;
}

class BoardBehaviour;

class PathControlsBehaviour final : public Velmo::Engine::Component {
public:
    struct Buttons {
        Velmo::Engine::Button* undo = nullptr;
        Velmo::Engine::Button* redo = nullptr;
        Velmo::Engine::Button* restart = nullptr;
        Velmo::Engine::Button* hint = nullptr;
    };

    // `boardShown` says whether the board view is the one shown (keys are read only then).
    void Setup(BoardBehaviour& board, Buttons buttons, std::function<bool()> boardShown);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ReadKeys();
    static void Press(Velmo::Engine::Button* button);

    BoardBehaviour* _board = nullptr;
    Buttons _buttons;
    std::function<bool()> _boardShown;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
};
