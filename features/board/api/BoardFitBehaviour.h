// Scales the board down so that its laid-out cells fit its own rectangle: the area the shown
// view leaves for the board, which changes with the window's shape.
#pragma once

#include "engine/scene/Component.h"

class BoardBehaviour;

class BoardFitBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(BoardBehaviour& board) { _board = &board; }

protected:
    // After the frame's layout changes (new board, new view, resized window); never enlarges.
    void LateUpdate() override;

private:
    BoardBehaviour* _board = nullptr;
};
