// Draws a cell's own look from its cell and selected animators: the tile's tint while the cell
// is on the player's path, the start colour on the centre dot of the start cell, a short grow-in
// on "ready" and a flash of the completion colour on "end".
#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace Velmo::Engine {
class Image;
}

class CellLookVisual final : public Velmo::Engine::Component {
public:
    struct Parts {
        Velmo::Engine::Animator* cellAnimator = nullptr;
        Velmo::Engine::Animator* selectedAnimator = nullptr;
        Velmo::Engine::Image* tile = nullptr;
        // The path layer's centre dot, which marks the start cell in the start colour.
        Velmo::Engine::Image* startMarker = nullptr;
        Velmo::Engine::Color idle;
        Velmo::Engine::Color selected;
        Velmo::Engine::Color completed;
        Velmo::Engine::Color start;
        Velmo::Engine::Color path;
    };

    static constexpr float ReadyDuration = 0.25F;
    static constexpr float EndDuration = 0.4F;

    void Setup(const Parts& parts);
    // A new look (a theme change): the colours of Parts, shown at once for the cell's state.
    void SetColors(const Parts& colors);

protected:
    void OnDestroy() override;

private:
    void OnCellParameter(const std::string& name, const Velmo::Engine::AnimatorParameterValue& value);
    void Refresh();

    Parts _parts;
    // Set by "start", cleared when the cell leaves the path (a new board).
    bool _isStart = false;
    Velmo::Engine::ScopedConnection _cellListener;
    Velmo::Engine::ScopedConnection _selectedListener;
};
