// One pooled cell of the board: its coordinates, its four animator layers and the pointer events
// it hands to the board. The layers may sit under other parents (so paths draw above every cell);
// SetIndex places all of them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/levels/IntPair.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {
class Animator;
class RectTransform;
}  // namespace Velmo::Engine

class BoardBehaviour;

class CellBehaviour final : public Velmo::Engine::Component,
                            public Velmo::Engine::IPointerDownHandler,
                            public Velmo::Engine::IPointerEnterHandler,
                            public Velmo::Engine::IPointerUpHandler {
public:
    static constexpr float CellSpacing = 150;

    struct Layers {
        Velmo::Engine::Animator* path = nullptr;
        Velmo::Engine::Animator* hint = nullptr;
        Velmo::Engine::Animator* selected = nullptr;
        Velmo::Engine::Animator* cell = nullptr;
    };

    // Scene set-up: the animators, and every rectangle SetIndex moves (the cell's own first).
    void Setup(Layers layers, std::vector<Velmo::Engine::RectTransform*> placed);
    void SetBoard(BoardBehaviour& board) { _boardBehaviour = &board; }

    IntPair Index() const { return _index; }

    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetTrigger(int id);
    void SetHintBool(int id, bool value);
    void SetHintInteger(int id, int value);
    void SetHintTrigger(int id);

    void SetActive(bool active);
    bool IsActive() const;
    void SetIndex(int x, int y, int width, int height);

    // "Cell {name} @ (x, y)".
    std::string ToString() const;

    void OnPointerDown(Velmo::Engine::PointerEventData& event) override;
    void OnPointerEnter(Velmo::Engine::PointerEventData& event) override;
    void OnPointerUp(Velmo::Engine::PointerEventData& event) override;

private:
    template <typename Apply>
    void ForPathLayers(Apply&& apply);

    IntPair _index;
    Velmo::Engine::Animator* _pathAnimator = nullptr;
    Velmo::Engine::Animator* _hintAnimator = nullptr;
    Velmo::Engine::Animator* _selectedAnimator = nullptr;
    Velmo::Engine::Animator* _cellAnimator = nullptr;
    std::vector<Velmo::Engine::RectTransform*> _placed;
    BoardBehaviour* _boardBehaviour = nullptr;
};
