// Scales the board so that its laid-out cells fit the area given to it, whatever the board's size.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class BoardBehaviour;

class BoardFitBehaviour final : public Velmo::Engine::Component {
public:
    // `area` in the parent's canvas units; the board is never enlarged beyond 1.
    void Setup(BoardBehaviour& board, Velmo::Engine::Vector2 area);

protected:
    void LateUpdate() override;

private:
    BoardBehaviour* _board = nullptr;
    Velmo::Engine::Vector2 _area;
};
