// Builds the board's scene objects under a board object that carries a canvas and its input
// ray-caster: the pooled cells with their four animator layers and the visuals that draw them,
// the tutorial hand with its line, and the board component itself.
#pragma once

#include "engine/math/Vector.h"
#include "game/look/Palette.h"

#include <cstddef>
#include <vector>

namespace Velmo::Engine {
class GameObject;
}

class BoardBehaviour;
class CellBehaviour;
class TutoBehaviour;

struct BoardLook : BoardPalette {
    // The board's rectangle (canvas units, centred) until a view places it; larger boards are
    // scaled down into their rectangle.
    Velmo::Engine::Vector2 area{1000, 1300};
};

struct BoardObjects {
    BoardBehaviour* board = nullptr;
    TutoBehaviour* tuto = nullptr;
    std::vector<CellBehaviour*> cells;
};

class BoardBuilder {
public:
    // The largest path of any shipped design item.
    static constexpr std::size_t DefaultPoolSize = 99;

    static BoardObjects Build(Velmo::Engine::GameObject& boardObject, std::size_t poolSize = DefaultPoolSize,
                              const BoardLook& look = {});
};
