/*
 * Plays a looping gesture in which a hand moves along a path of UI targets, with a line through
 * them and an end marker at the last. Setup must supply the parts before SetPath, which drops any
 * earlier sequence, builds a paused one step by step and starts it if the component is active.
 * OnEnable shows and plays the sequence, while OnDisable destroys it, so a new SetPath is needed
 * before the gesture can play again.
 */
#include "features/tutorial/TutoBehaviour.h"

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPolyline.h"

#include <climits>
#include <cmath>
#include <numbers>

using Velmo::Engine::Ease;
using Velmo::Engine::RectTransform;
using Velmo::Engine::Vector2;
using Velmo::Engine::Vector3;
namespace Tweens = Velmo::Engine::Tweens;

void TutoBehaviour::Setup(const Parts& parts) {
    _parts = parts;
}

void TutoBehaviour::SetPath(const std::vector<RectTransform*>& path) {
    // Runs ahead of the length check, so a path that is too short still ends the old gesture.
    KillHandMovement(false);
    const auto n = static_cast<int>(path.size());
    if (n < 2) {
        Velmo::Engine::Log::Warning("Tuto is not designed to support less than 2 positions");
        return;
    }
    InitHandMovement(n);
    auto& points = _parts.lineRenderer->points;
    points.assign(static_cast<std::size_t>(n), Vector2{});
    auto pointOf = [](RectTransform* rect) { return rect != nullptr ? rect->LocalPosition() : Vector2{}; };
    CreateFirstMovement(path[0]);
    points[0] = pointOf(path[0]);
    // Covers the inner targets only: indices 1 and 2 for n = 4, none for n = 2, where HandGoToLast
    // makes the single move.
    for (int i = 1; i <= n - 2; ++i) {
        HandGoTo(path[static_cast<std::size_t>(i)], HandSpeed, i == 1);
        points[static_cast<std::size_t>(i)] = pointOf(path[static_cast<std::size_t>(i)]);
    }
    HandGoToLast(path[static_cast<std::size_t>(n - 1)], path[static_cast<std::size_t>(n - 2)], HandSpeed);
    points[static_cast<std::size_t>(n - 1)] = pointOf(path[static_cast<std::size_t>(n - 1)]);
    FinishMovement(path[0]);
    // The sequence is still paused and the line was switched off above, so an active component has
    // to be started here; an inactive one waits to be enabled.
    if (IsActiveAndEnabled()) OnEnable();
}

void TutoBehaviour::OnEnable() {
    if (!_handSequence) return;
    ShowParts(true);
    _handSequence->Play();
}

void TutoBehaviour::OnDisable() {
    KillHandMovement(true);
    ShowParts(false);
}

void TutoBehaviour::ShowParts(bool shown) {
    if (_parts.lineRenderer != nullptr) _parts.lineRenderer->SetEnabled(shown);
    if (_parts.end != nullptr) _parts.end->Owner().SetActive(shown);
    if (_parts.hand != nullptr) _parts.hand->Owner().SetActive(shown);
}

void TutoBehaviour::KillHandMovement(bool smoothed) {
    auto* line = _parts.lineRenderer;
    if (line != nullptr) {
        if (smoothed && line->Enabled()) {
            // Captured before the fade and put back on completion, because fading changes the
            // alpha of a line that is used again later.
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
    // A sequence can stop with the hand tilted or scaled, so both are reset once it has been
    // killed.
    if (_parts.hand != nullptr) {
        _parts.hand->localEulerAngles = {};
        _parts.hand->localScale = Vector3::One();
    }
}

void TutoBehaviour::InitHandMovement(int) {
    _handSequence = Tweens::NewSequence();
    _handSequence->SetAutoKill(true);
    _handSequence->Pause();
    // Starts at nothing so that the first step of CreateFirstMovement can grow the hand into view.
    _parts.hand->localScale = {0, 0, 0};
}

void TutoBehaviour::CreateFirstMovement(RectTransform* firstTarget) {
    Vector2 position;
    if (GetTargetPosition(firstTarget, position)) _parts.hand->anchoredPosition = position;
    _handSequence->Append(Tweens::ScaleTo(*_parts.hand, 1.0F, ScaleSpeed));
    // Read before the rotation is appended, so the shrink to 0.9 begins together with the tilt and
    // not after it.
    const float t = _handSequence->Duration();
    _handSequence->Append(Tweens::LocalRotateTo(*_parts.hand, {20, 0, 0}, RotateSpeed));
    _handSequence->Insert(t, Tweens::ScaleTo(*_parts.hand, 0.9F, 0.3F));
}

void TutoBehaviour::HandGoTo(RectTransform* target, float timing, bool isFirstMove) {
    Vector2 destination;
    // A target without a position adds no step, and the hand goes straight on to the next one.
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
    // Takes off the offset that GetTargetPosition added for the hand. For a target at (100, 50)
    // and an offset of (10, -20), the hand goes to (110, 30) and the marker to (100, 50).
    _parts.end->anchoredPosition = destination - _parts.fingerPosition;
    if (_parts.applyEndRotation && previousTarget != nullptr) {
        const Vector2 from = previousTarget->ScreenPosition();
        const Vector2 to = target->ScreenPosition();
        // Direction of the last stretch: from (0, 0) to (0, 50), atan2 gives pi / 2, so the marker
        // turns by 90 degrees.
        const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0F / std::numbers::pi_v<float>;
        _parts.end->localEulerAngles = {0, 0, degrees};
    }
}

// Closes one pass of the loop. The hand shrinks to nothing before it travels back to the first
// target, so the return is not seen.
void TutoBehaviour::FinishMovement(RectTransform* firstTarget) {
    _handSequence->AppendInterval(WaitSpeed);
    _handSequence->Append(Tweens::LocalRotateTo(*_parts.hand, {0, 0, 0}, 0.3F));
    _handSequence->Append(Tweens::ScaleTo(*_parts.hand, 0.0F, 0.1F));
    HandGoTo(firstTarget, 0.1F, false);
    _handSequence->AppendInterval(0.5F);
    _handSequence->SetLoops(INT_MAX);
}

// Converts the target's screen position into the space of the hand's parent, then adds the finger
// offset. On failure it returns false and leaves `destination` at zero, which callers must not use
// as a position.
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
