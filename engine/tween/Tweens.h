// Factories for tweens, handed to the current TweenRunner (without one, a tween moves only when
// updated by hand), and shortcuts for the UI values the game animates. Shortcut tweens are
// registered against their component and stop writing once it is gone. New tweens play at once
// with the default easing and kill themselves when complete.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweener.h"

#include <memory>

namespace Velmo::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

void Register(const std::shared_ptr<Tween>& tween);

template <typename T>
std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                               float duration) {
    auto tween = Tweener<T>::Create(std::move(getter), std::move(setter), end, duration);
    Register(tween);
    return tween;
}

std::shared_ptr<Sequence> NewSequence();

std::shared_ptr<Tweener<Vector3>> ScaleTo(RectTransform& rect, Vector3 scale, float duration);
std::shared_ptr<Tweener<Vector3>> ScaleTo(RectTransform& rect, float scale, float duration);
// Turns each axis the shortest way (never more than 180 degrees).
std::shared_ptr<Tweener<Vector3>> LocalRotateTo(RectTransform& rect, Vector3 eulerAngles, float duration);
std::shared_ptr<Tweener<Vector2>> AnchorPosTo(RectTransform& rect, Vector2 position, float duration);
std::shared_ptr<Tweener<Vector2>> PivotTo(RectTransform& rect, Vector2 pivot, float duration);
std::shared_ptr<Tweener<float>> PivotYTo(RectTransform& rect, float pivotY, float duration);
std::shared_ptr<Tweener<float>> FadeTo(CanvasGroup& group, float alpha, float duration);
std::shared_ptr<Tweener<float>> FadeTo(Graphic& graphic, float alpha, float duration);
std::shared_ptr<Tweener<Color>> ColorTo(Graphic& graphic, Color color, float duration);

}  // namespace Tweens
}  // namespace Velmo::Engine
