/*
 * Builds tweens that animate one property of a UI component and hands them to the current runner.
 * Each shortcut passes a getter and a setter to Member, which guards both against the component's
 * destruction, creates the tween through To and tags it with the component's address. To registers
 * the tween before the shortcut returns it, yet callers can still configure it, because the runner
 * only stores it at first. The start value is read when the tween first moves, not when the
 * shortcut is called.
 */
#include "engine/tween/Tweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Velmo::Engine::Tweens {

namespace {
// A tween of one member of a component, reading and writing nothing once the component is gone.
template <typename T, typename C, typename Get, typename Set>
std::shared_ptr<Tweener<T>> Member(C& component, T end, float duration, Get get, Set set) {
    // The runner shares ownership of the tween, which can outlive the component, so the lambdas
    // hold a Ref instead of a plain reference.
    const Ref<C> ref(component);
    auto tween = To<T>(
        [ref, get]() -> T {
            // A getter has to return something, so a component that is gone reads as T{}; the
            // setter then skips its write as well.
            C* target = ref.Get();
            return target != nullptr ? get(*target) : T{};
        },
        [ref, set](const T& value) {
            if (C* target = ref.Get()) set(*target, value);
        },
        end, duration);
    // TweenRunner::Kill compares this address and does not dereference it, so killing these tweens
    // takes the component's address, not that of its GameObject.
    tween->SetTarget(&component);
    return tween;
}

// The signed turn in degrees, above -180 and up to 180. From 350 to 10 the difference is -340 and
// the remainder 20, a short turn forwards. A half turn always goes forwards: from 180 to 0 gives
// -180, which becomes 180.
float ShortestTurn(float from, float to) {
    const float turn = std::remainder(to - from, 360.0F);
    return turn <= -180 ? turn + 360 : turn;
}
}  // namespace

void Register(const std::shared_ptr<Tween>& tween) {
    if (TweenRunner::HasCurrent()) TweenRunner::Current().Add(tween);
}

// The sequence itself is registered, so the runner updates it directly, while tweens nested in it
// are dropped from the runner's list.
std::shared_ptr<Sequence> NewSequence() {
    auto sequence = Sequence::Create();
    Register(sequence);
    return sequence;
}

std::shared_ptr<Tweener<Vector3>> ScaleTo(RectTransform& rect, Vector3 scale, float duration) {
    return Member<Vector3>(
        rect, scale, duration, [](const RectTransform& r) { return r.localScale; },
        [](RectTransform& r, const Vector3& v) { r.localScale = v; });
}

std::shared_ptr<Tweener<Vector3>> ScaleTo(RectTransform& rect, float scale, float duration) {
    return ScaleTo(rect, Vector3{scale, scale, scale}, duration);
}

std::shared_ptr<Tweener<Vector3>> LocalRotateTo(RectTransform& rect, Vector3 eulerAngles, float duration) {
    auto tween = Member<Vector3>(
        rect, eulerAngles, duration, [](const RectTransform& r) { return r.localEulerAngles; },
        [](RectTransform& r, const Vector3& v) { r.localEulerAngles = v; });
    // Runs once, when the tween starts, with the rotation read at that moment. The end may leave
    // the 0 to 360 range: from 350 towards 10 it becomes 370, so that the blend does not run
    // backwards through 180.
    tween->SetEndResolver([](const Vector3& start, const Vector3& end) {
        return Vector3{start.x + ShortestTurn(start.x, end.x), start.y + ShortestTurn(start.y, end.y),
                       start.z + ShortestTurn(start.z, end.z)};
    });
    return tween;
}

std::shared_ptr<Tweener<Vector2>> AnchorPosTo(RectTransform& rect, Vector2 position, float duration) {
    return Member<Vector2>(
        rect, position, duration, [](const RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

std::shared_ptr<Tweener<Vector2>> PivotTo(RectTransform& rect, Vector2 pivot, float duration) {
    return Member<Vector2>(
        rect, pivot, duration, [](const RectTransform& r) { return r.pivot; },
        [](RectTransform& r, const Vector2& v) { r.pivot = v; });
}

// Writes y alone, leaving x free to be set or tweened separately, whereas PivotTo writes both.
std::shared_ptr<Tweener<float>> PivotYTo(RectTransform& rect, float pivotY, float duration) {
    return Member<float>(
        rect, pivotY, duration, [](const RectTransform& r) { return r.pivot.y; },
        [](RectTransform& r, const float& v) { r.pivot.y = v; });
}

std::shared_ptr<Tweener<float>> FadeTo(CanvasGroup& group, float alpha, float duration) {
    return Member<float>(
        group, alpha, duration, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& v) { g.alpha = v; });
}

// Changes only the alpha. ColorTo writes the alpha too, so when both run on one graphic, the later
// write in a frame wins.
std::shared_ptr<Tweener<float>> FadeTo(Graphic& graphic, float alpha, float duration) {
    return Member<float>(
        graphic, alpha, duration, [](const Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& v) { g.color.a = v; });
}

std::shared_ptr<Tweener<Color>> ColorTo(Graphic& graphic, Color color, float duration) {
    return Member<Color>(
        graphic, color, duration, [](const Graphic& g) { return g.color; },
        [](Graphic& g, const Color& v) { g.color = v; });
}

}  // namespace Velmo::Engine::Tweens
