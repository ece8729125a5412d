/*
 * Keeps a value within its limits and its fill and handle in step with it. Changes of value or
 * limits end in Set, which constrains, stores, redraws and then notifies. Pointer input reaches it
 * through DragTo, which turns a screen point into a fraction of the track.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Also holds for reversed limits: with minimum 10, maximum 0 and value 4 it gives -6 / -10 =
    // 0.6.
    return _max == _min ? 0 : (_value - _min) / (_max - _min);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(_min, _max, normalized));
}

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

Connection Slider::AddValueChangedListener(std::function<void(float)> listener) {
    return _valueChanged.Connect(std::move(listener));
}

float Slider::Constrain(float value) const {
    // The limits are sorted because std::clamp requires the low bound not to exceed the high one.
    const float clamped = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != _value;
    _value = constrained;
    // Runs even when the value is unchanged, since a new limit alone moves the handle. Listeners
    // are called afterwards and find the value and rectangles up to date.
    UpdateVisuals();
    if (changed && notify) _valueChanged.Emit(_value);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    event.useDragThreshold = false;
    // Clears the offset of an earlier press, so a press on the bare track centres on the finger.
    _handleOffset = {};
    RectTransform* handle = handleRect.Get();
    if (handle != nullptr && handle->ContainsScreenPoint(event.position)) {
        if (const auto local = handle->ScreenToLocal(event.position))
            _handleOffset = *local - handle->LocalRect().Center();
        return;
    }
    DragTo(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) DragTo(event.position);
}

RectTransform* Slider::TrackRect() const {
    // The handle's parent comes first because the anchors set in UpdateVisuals are fractions of
    // that rectangle.
    if (RectTransform* handle = handleRect.Get(); handle != nullptr && handle->Parent() != nullptr)
        return handle->Parent();
    if (RectTransform* fill = fillRect.Get(); fill != nullptr && fill->Parent() != nullptr)
        return fill->Parent();
    return Owner().GetComponent<RectTransform>();
}

void Slider::DragTo(Vector2 screenPoint) {
    RectTransform* track = TrackRect();
    if (track == nullptr) return;
    const auto local = track->ScreenToLocal(screenPoint);
    const Rect rect = track->LocalRect();
    if (!local || rect.width <= 0) return;
    // On a track from -100 to 100, a point at 50 with handle offset 10 gives (50 - 10 + 100) / 200
    // = 0.7.
    const float along = (local->x - _handleOffset.x - rect.x) / rect.width;
    SetNormalizedValue(std::clamp(along, 0.0F, 1.0F));
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {n, 1};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {n, 0};
        handle->anchorMax = {n, 1};
    }
}

}  // namespace Velmo::Engine
