// Builds the board's scene objects under a board object that carries a canvas and its input
// ray-caster: the pooled cells with their four animator layers and the visuals that draw them,
// the tutorial hand with its line, and the board component itself.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <vector>

namespace Velmo::Engine {
class GameObject;
}

class BoardBehaviour;
class CellBehaviour;
class TutoBehaviour;

struct BoardLook {
    Velmo::Engine::Color tile{0.90F, 0.91F, 0.94F, 1};
    Velmo::Engine::Color selected{0.78F, 0.86F, 1.0F, 1};
    Velmo::Engine::Color completed{0.62F, 0.90F, 0.62F, 1};
    Velmo::Engine::Color path{0.16F, 0.40F, 0.88F, 1};
    Velmo::Engine::Color hint{1.0F, 0.70F, 0.15F, 0.85F};
    Velmo::Engine::Color start{0.06F, 0.20F, 0.55F, 1};
    Velmo::Engine::Color tutorial{0.16F, 0.40F, 0.88F, 0.45F};
    Velmo::Engine::Color hand{0.10F, 0.10F, 0.12F, 0.75F};
    // Canvas units the board may cover; larger boards are scaled down into it.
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
