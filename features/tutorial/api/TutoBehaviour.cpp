/*
 * Builds a looping hand animation for each path and plays it while the component is enabled.
 * SetPath drops the previous sequence, creates a paused one, appends the hand's moves to it step
 * by step, and places the text; OnEnable then shows the parts and starts it. InitHandMovement has
 * to come before the helpers that append, as they share the sequence it creates. The hand's
 * targets go through screen space into its parent's space, while the line and the text use the
 * cells' local positions.
 */
#include "features/tutorial/api/TutoBehaviour.h"

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIPolyline.h"
#include "ui/widgets/LocalizedLabel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

using Velmo::Engine::Ease;
using Velmo::Engine::Rect;
using Velmo::Engine::RectTransform;
using Velmo::Engine::Vector2;
using Velmo::Engine::Vector3;
namespace Tweens = Velmo::Engine::Tweens;

namespace {

// The outline of the cells' rectangles, in their parent's space.
Rect BoundsOf(const std::vector<RectTransform*>& cells) {
    // Starting from reversed infinities lets the first cell set all four edges. A cell centred at
    // (100, 50) and sized 40 by 20 gives low (80, 40) and high (120, 60), so the result is {80,
    // 40, 40, 20}.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const RectTransform* cell : cells) {
        if (cell == nullptr) continue;
        const Vector2 centre = cell->LocalPosition();
        const Vector2 half = cell->sizeDelta * 0.5F;
        low = {std::min(low.x, centre.x - half.x), std::min(low.y, centre.y - half.y)};
        high = {std::max(high.x, centre.x + half.x), std::max(high.y, centre.y + half.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void TutoBehaviour::Setup(const Parts& parts) {
    _parts = parts;
    // Kept apart because PlaceInstruction overwrites the label's sizeDelta; measuring from the
    // label later would start from an already changed size.
    if (_parts.instruction != nullptr) _instructionSize = _parts.instruction->Transform()->sizeDelta;
    ShowParts(false);
}

void TutoBehaviour::Init(Velmo::Engine::Localization& localization) {
    if (_parts.instruction != nullptr)
        _parts.instruction->Owner().AddComponent<LocalizedLabel>(localization, InstructionTerm);
}

void TutoBehaviour::SetPath(const std::vector<RectTransform*>& path) {
    KillHandMovement(false);
    const auto n = static_cast<int>(path.size());
    // The old animation is already gone here, so a path that is too short leaves no sequence and
    // OnEnable shows nothing.
    if (n < 2) {
        Velmo::Engine::Log::Warning("Tuto is not designed to support less than 2 positions");
        return;
    }
    InitHandMovement(n);
    auto& points = _parts.lineRenderer->points;
    // One point per cell, so that both lists share their indices; a null cell keeps its slot at
    // the origin.
    points.assign(static_cast<std::size_t>(n), Vector2{});
    auto pointOf = [](RectTransform* rect) { return rect != nullptr ? rect->LocalPosition() : Vector2{}; };
    CreateFirstMovement(path[0]);
    points[0] = pointOf(path[0]);
    // Covers the middle cells, 1 and 2 for a path of four and none for a path of two. The first of
    // these moves eases in, the later ones are linear and the last cell's move eases out, so the
    // trace reads as one stroke.
    for (int i = 1; i <= n - 2; ++i) {
        HandGoTo(path[static_cast<std::size_t>(i)], HandSpeed, i == 1);
        points[static_cast<std::size_t>(i)] = pointOf(path[static_cast<std::size_t>(i)]);
    }
    HandGoToLast(path[static_cast<std::size_t>(n - 1)], path[static_cast<std::size_t>(n - 2)], HandSpeed);
    points[static_cast<std::size_t>(n - 1)] = pointOf(path[static_cast<std::size_t>(n - 1)]);
    FinishMovement(path[0]);
    // Stored after KillHandMovement has cleared it and before PlaceInstruction, which returns at
    // once on an empty path.
    _path = path;
    PlaceInstruction();
    // A component that is already enabled has to be started here; otherwise the paused sequence
    // waits for OnEnable.
    if (IsActiveAndEnabled()) OnEnable();
}

void TutoBehaviour::OnEnable() {
    if (!_handSequence) return;
    ShowParts(true);
    _handSequence->Play();
}

// The window's shape can change the board's space at any time.
void TutoBehaviour::LateUpdate() {
    if (_handSequence) PlaceInstruction();
}

// The sequence is dropped rather than paused, so enabling the component again shows nothing until
// SetPath has built a new one.
void TutoBehaviour::OnDisable() {
    KillHandMovement(true);
    ShowParts(false);
}

void TutoBehaviour::ShowParts(bool shown) {
    if (_parts.lineRenderer != nullptr) _parts.lineRenderer->SetEnabled(shown);
    if (_parts.end != nullptr) _parts.end->Owner().SetActive(shown);
    if (_parts.hand != nullptr) _parts.hand->Owner().SetActive(shown);
    if (_parts.instruction != nullptr) _parts.instruction->Owner().SetActive(shown);
}

// Next to the path's cells, wherever the board lays them out: above them, or beside them when the
// space the board is given has no room above (a wide window).
void TutoBehaviour::PlaceInstruction() {
    if (_parts.instruction == nullptr || _path.empty()) return;
    const Rect cells = BoundsOf(_path);
    const Vector2 room = BoardHalfSize();
    const Vector2 size = _instructionSize;
    // With a text of 900 by 100 the gap is 30, so cells whose top is at 500 need the room to reach
    // 630 for the text to fit above.
    const float gap = size.y * 0.3F;
    // Distance from the left edge of the room, at -room.x, to where the label's right edge would
    // be. Cells starting at -300 in a room reaching 960 leave 630.
    const float roomBeside = cells.x - gap + room.x;
    const bool roomAbove = cells.y + cells.height + gap + size.y <= room.y;
    RectTransform& label = *_parts.instruction->Transform();
    // The side is used from half the normal width up; with less, the text goes above even if it
    // does not fit there. For a 900 by 100 text, 630 beside passes the limit of 450 and gives a
    // label of 630 by 300.
    if (!roomAbove && roomBeside >= size.x * 0.5F) {
        label.sizeDelta = {std::min(roomBeside, size.x), size.y * 3};
        // Pivoting on the middle of the right edge keeps the gap to the cells the same whatever
        // width was chosen.
        label.pivot = {1, 0.5F};
        label.anchoredPosition = {cells.x - gap, cells.y + cells.height * 0.5F};
    } else {
        label.sizeDelta = size;
        label.pivot = {0.5F, 0};
        label.anchoredPosition = {cells.x + cells.width * 0.5F, cells.y + cells.height + gap};
    }
}

// Half the size, in the cells' units, of the space the board is laid out in: the rectangle the
// tutorial's layer is centred in, seen through the scale that fits the board into it.
Vector2 TutoBehaviour::BoardHalfSize() const {
    const RectTransform* layer = Owner().GetComponent<RectTransform>();
    const RectTransform* board = layer != nullptr ? layer->Parent() : nullptr;
    // Unlimited room makes the text go above the cells, and the check also keeps a zero scale out
    // of the division below. A board 1080 wide at scale 0.5 gives 1080 units on either side of the
    // centre.
    if (board == nullptr || board->localScale.x <= 0 || board->localScale.y <= 0) return {INFINITY, INFINITY};
    return {board->Size().x * 0.5F / board->localScale.x, board->Size().y * 0.5F / board->localScale.y};
}

void TutoBehaviour::KillHandMovement(bool smoothed) {
    auto* line = _parts.lineRenderer;
    if (line != nullptr) {
        if (smoothed && line->Enabled()) {
            // The fade changes the line's colour, so the earlier one is put back at its end; a
            // later path would otherwise be drawn faded out.
            const auto color = line->color;
            Tweens::FadeTo(*line, 0, 0.3F)->OnComplete([line, color] {
                line->color = color;
                line->SetEnabled(false);
            });
        } else {
            line->SetEnabled(false);
        }
    }
    if (_handSequence) {
        _handSequence->Kill(true);
        _handSequence.reset();
    }
    _path.clear();
    if (_parts.hand != nullptr) {
        // The sequence tilts and shrinks the hand, so both are reset once it is gone.
        _parts.hand->localEulerAngles = {};
        _parts.hand->localScale = Vector3::One();
    }
}

void TutoBehaviour::InitHandMovement(int) {
    _handSequence = Tweens::NewSequence();
    _handSequence->SetAutoKill(true);
    _handSequence->Pause();
    // Has to follow KillHandMovement, which sets the scale to one; the first tween grows the hand
    // from nothing.
    _parts.hand->localScale = {0, 0, 0};
}

void TutoBehaviour::CreateFirstMovement(RectTransform* firstTarget) {
    Vector2 position;
    if (GetTargetPosition(firstTarget, position)) _parts.hand->anchoredPosition = position;
    _handSequence->Append(Tweens::ScaleTo(*_parts.hand, 1.0F, ScaleSpeed));
    // Taken after the scale-in, so t is 0.1: the tilt and the slight shrink to 0.9 both run from
    // 0.1 to 0.4, like a finger pressing down.
    const float t = _handSequence->Duration();
    _handSequence->Append(Tweens::LocalRotateTo(*_parts.hand, {20, 0, 0}, RotateSpeed));
    _handSequence->Insert(t, Tweens::ScaleTo(*_parts.hand, 0.9F, 0.3F));
}

void TutoBehaviour::HandGoTo(RectTransform* target, float timing, bool isFirstMove) {
    Vector2 destination;
    // A target that cannot be resolved adds no move, so the hand goes straight on to the next one.
    if (!GetTargetPosition(target, destination)) return;
    auto move = Tweens::AnchorPosTo(*_parts.hand, destination, timing);
    move->SetEase(isFirstMove ? Ease::InSine : Ease::Linear);
    _handSequence->Append(move);
}

void TutoBehaviour::HandGoToLast(RectTransform* target, RectTransform* previousTarget, float timing) {
    Vector2 destination;
    if (!GetTargetPosition(target, destination)) return;
    auto move = Tweens::AnchorPosTo(*_parts.hand, destination, timing);
    move->SetEase(Ease::OutSine);
    _handSequence->Append(move);
    if (_parts.end == nullptr) return;
    // The destination includes the finger offset, which is meant for the hand; taking it off
    // centres the marker on the cell.
    _parts.end->anchoredPosition = destination - _parts.fingerPosition;
    if (_parts.applyEndRotation && previousTarget != nullptr) {
        const Vector2 from = previousTarget->ScreenPosition();
        const Vector2 to = target->ScreenPosition();
        // Direction of the last step, measured from the x axis: from (100, 100) to (100, 200)
        // gives 90 degrees. atan2 also handles such a step with no change in x.
        const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0F / std::numbers::pi_v<float>;
        _parts.end->localEulerAngles = {0, 0, degrees};
    }
}

void TutoBehaviour::FinishMovement(RectTransform* firstTarget) {
    _handSequence->AppendInterval(WaitSpeed);
    _handSequence->Append(Tweens::LocalRotateTo(*_parts.hand, {0, 0, 0}, 0.3F));
    _handSequence->Append(Tweens::ScaleTo(*_parts.hand, 0.0F, 0.1F));
    // The hand returns to the first cell while its scale is zero, so the jump is not seen and the
    // next loop starts in the right place.
    HandGoTo(firstTarget, 0.1F, false);
    _handSequence->AppendInterval(0.5F);
    _handSequence->SetLoops(INT_MAX);
}

// On failure the destination is zero and callers must skip the move instead of using it.
bool TutoBehaviour::GetTargetPosition(RectTransform* target, Vector2& destination) const {
    destination = {};
    if (target == nullptr || _parts.hand == nullptr) return false;
    RectTransform* parent = _parts.hand->Parent();
    if (parent == nullptr) return false;
    const auto local = parent->ScreenToLocal(target->ScreenPosition());
    if (!local) return false;
    destination = *local + _parts.fingerPosition;
    return true;
}
