// Draws one path layer of a cell from its animator: while "select" is on, a line from the edge
// the cell was entered by ("directionIn") through its centre to the edge it leaves by
// ("directionOut"), so the lines of neighbouring cells join into one continuous path; and,
// when given a dot, a marker at the centre that is larger where the path ends.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace Velmo::Engine {
class Animator;
class Image;
class UIPolyline;
}  // namespace Velmo::Engine

class CellSegmentsVisual final : public Velmo::Engine::Component {
public:
    struct Parts {
        Velmo::Engine::Animator* animator = nullptr;
        Velmo::Engine::UIPolyline* line = nullptr;
        // Optional.
        Velmo::Engine::Image* dot = nullptr;
        float thickness = 36;
        // Half the distance between cell centres: where a line meets its neighbour's.
        float reach = 75;
        Velmo::Engine::Color color;
    };

    void Setup(const Parts& parts);
    // A new colour for the line and the dot (a theme change).
    void SetColor(Velmo::Engine::Color color);
    Velmo::Engine::Image* Dot() const { return _parts.dot; }
    // Canvas-space direction of the neighbour a direction code points to, seen from the cell that
    // was entered (`entering`) or from the cell that is left; (0, 0) for no move.
    static Velmo::Engine::Vector2 Offset(int direction, bool entering);

protected:
    void OnDestroy() override { _listener = {}; }

private:
    void Refresh();

    Parts _parts;
    Velmo::Engine::ScopedConnection _listener;
};
