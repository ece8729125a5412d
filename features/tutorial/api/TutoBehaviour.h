// The tutorial hand: traces the board's solution path, over a line through its cells, in an
// endless loop while the component is enabled, under a line of text saying what to do. The board
// hands it each new path (SetPath) and enables it only when a tutorial level starts; every part is
// hidden otherwise.
#pragma once

#include "engine/i18n/Localization.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ITutorialGuide.h"

#include <memory>
#include <vector>

namespace Velmo::Engine {
class Canvas;
class Label;
class Sequence;
class UIPolyline;
}  // namespace Velmo::Engine

class TutoBehaviour final : public Velmo::Engine::Component, public ITutorialGuide {
public:
    static constexpr float HandSpeed = 1.0F;
    static constexpr float ScaleSpeed = 0.1F;
    static constexpr float RotateSpeed = 0.3F;
    static constexpr float WaitSpeed = 0.2F;
    static constexpr const char* InstructionTerm = "Tutorial/Instruction";

    struct Parts {
        Velmo::Engine::RectTransform* hand = nullptr;
        Velmo::Engine::Vector2 fingerPosition;
        Velmo::Engine::RectTransform* end = nullptr;
        bool applyEndRotation = false;
        Velmo::Engine::Canvas* canvas = nullptr;
        Velmo::Engine::UIPolyline* lineRenderer = nullptr;
        // Placed next to the path's cells at the size it comes with; a sibling of the line, so in
        // the same space.
        Velmo::Engine::Label* instruction = nullptr;
    };

    // Scene set-up; the hand's parent must be a UI rectangle. Hides every part.
    void Setup(const Parts& parts);
    // The instruction's text follows the player's language.
    void Init(Velmo::Engine::Localization& localization);

    void SetPath(const std::vector<Velmo::Engine::RectTransform*>& path) override;
    void SetGuideEnabled(bool enabled) override { SetEnabled(enabled); }
    // Any list of components that sit on UI rectangles (the board passes its cells).
    template <typename C>
    void SetPath(const std::vector<C*>& path);

    bool HasAnimation() const { return _handSequence != nullptr; }
    const std::shared_ptr<Velmo::Engine::Sequence>& HandSequence() const { return _handSequence; }

    void KillHandMovement(bool smoothed);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void InitHandMovement(int nbPoint);
    void CreateFirstMovement(Velmo::Engine::RectTransform* firstTarget);
    void FinishMovement(Velmo::Engine::RectTransform* firstTarget);
    void HandGoTo(Velmo::Engine::RectTransform* target, float timing, bool isFirstMove);
    void HandGoToLast(Velmo::Engine::RectTransform* target, Velmo::Engine::RectTransform* previousTarget,
                      float timing);
    bool GetTargetPosition(Velmo::Engine::RectTransform* target, Velmo::Engine::Vector2& destination) const;
    void ShowParts(bool shown);
    void PlaceInstruction();
    Velmo::Engine::Vector2 BoardHalfSize() const;

    Parts _parts;
    std::shared_ptr<Velmo::Engine::Sequence> _handSequence;
    // The cells of the path being traced, for the instruction's placement.
    std::vector<Velmo::Engine::RectTransform*> _path;
    Velmo::Engine::Vector2 _instructionSize;
};

template <typename C>
void TutoBehaviour::SetPath(const std::vector<C*>& path) {
    SetPath(RectsOf(path));
}
