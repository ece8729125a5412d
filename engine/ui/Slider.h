// A value between a minimum and a maximum set by pressing or dragging along the slider from left
// to right. A press on the handle keeps the handle's offset under the finger; a press elsewhere
// jumps there. It places its optional fill (stretched up to the value) and handle rectangles,
// and tells its listeners about every change of value.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace Velmo::Engine {

class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 when both are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    bool WholeNumbers() const { return _wholeNumbers; }
    // Each clamps (and rounds) the value again, telling listeners if it changes.
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool wholeNumbers);

    Connection AddValueChangedListener(std::function<void(float)> listener);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void DragTo(Vector2 screenPoint);
    RectTransform* TrackRect() const;
    void UpdateVisuals();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Vector2 _handleOffset;
    Signal<float> _valueChanged;
};

}  // namespace Velmo::Engine
