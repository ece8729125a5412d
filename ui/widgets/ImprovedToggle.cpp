/*
 * Decides at pointer up which end the knob goes to, announces that end and then glides there.
 * OnPointerDown resets the travel count, OnValueChanged adds to it while the knob moves, and
 * OnPointerUp uses it to tell a drag from a tap. Update then runs the glide. _startingValue has
 * two roles: between press and release it is the end the toggle was set to, and during the glide
 * it is the point where the knob was let go.
 */
#include "ui/widgets/ImprovedToggle.h"

#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/UnclampedLerp.h"

#include <cmath>

using Velmo::Engine::Graphic;
using Velmo::Engine::PointerEventData;
using Velmo::Engine::Ref;
namespace Rx = Velmo::Common::Rx;

namespace {

// The graphics are optional and may be destroyed before the toggle, so each write looks the
// reference up again.
void SetAlpha(const Ref<Graphic>& graphic, float alpha) {
    if (Graphic* live = graphic.Get()) live->color.a = alpha;
}

}  // namespace

ImprovedToggle::ImprovedToggle(Settings settings)
    : _slider(settings.slider),
      _leftBackground(settings.leftBackground),
      _rightBackground(settings.rightBackground),
      _rightIcon(settings.rightIcon),
      _leftIcon(settings.leftIcon),
      _snapTime(settings.snapTime) {}

void ImprovedToggle::Start() {
    _animating = false;
    auto* slider = _slider.Get();
    if (slider == nullptr) return;
    // The target starts where the knob is, so the first tap flips from the end it was placed on.
    _startingValue = _targetValue = slider->Value();
    _valueChanged = slider->AddValueChangedListener([this](float value) { OnValueChanged(value); });
    UpdateFades();
}

void ImprovedToggle::SetSelected(bool selected) {
    auto* slider = _slider.Get();
    if (slider == nullptr) return;
    // Stops a running glide, which would otherwise pull the knob away from the chosen end on the
    // next Update.
    _animating = false;
    const float end = selected ? slider->MaxValue() : slider->MinValue();
    // OnPointerDown copies the target, so the next tap flips from the end set here.
    _startingValue = _targetValue = end;
    slider->SetValueWithoutNotify(end);
    // The silent write above does not reach OnValueChanged, so the fades are refreshed by hand.
    UpdateFades();
}

Rx::Observable<bool> ImprovedToggle::AsObservable() {
    // The observable may outlive the toggle, so it holds a tracked reference; subscribing after
    // the toggle is gone connects nothing.
    const Ref<ImprovedToggle> self(this);
    return Rx::Observable<bool>::Create([self](Rx::Observer<bool> observer) {
        ImprovedToggle* toggle = self.Get();
        if (toggle == nullptr) return Rx::Disposable::Empty();
        auto min = toggle->minValueMessage.Connect([observer] { observer.OnNext(false); });
        auto max = toggle->maxValueMessage.Connect([observer] { observer.OnNext(true); });
        return Rx::Disposable::Create([min, max]() mutable {
            min.Disconnect();
            max.Disconnect();
        });
    });
}

void ImprovedToggle::SendMessage(bool leftSide) {
    if (leftSide) {
        minValueMessage.Emit();
    } else {
        maxValueMessage.Emit();
    }
}

void ImprovedToggle::OnPointerDown(PointerEventData&) {
    auto* slider = _slider.Get();
    if (slider == nullptr) return;
    _dragChanged = 0;
    _dragValue = slider->Value();
    // Takes the end the toggle was last sent to, not the knob's present place, so a tap in the
    // middle of a glide turns it back.
    _startingValue = _targetValue;
    _animating = false;
}

void ImprovedToggle::OnValueChanged(float value) {
    // Adds up distance in both directions: 0.2 out and 0.2 back makes 0.4, over DragDistance, and
    // so counts as a drag even though the knob is back where it began.
    _dragChanged += std::abs(value - _dragValue);
    _dragValue = value;
    UpdateFades();
}

void ImprovedToggle::OnPointerUp(PointerEventData&) {
    auto* slider = _slider.Get();
    if (slider == nullptr) return;
    _timePointerUp = Now();
    // A drag goes by the knob's place, with the exact middle going to max; a tap goes to the end
    // opposite the one held since the press.
    const bool toMax =
        _dragChanged > DragDistance ? slider->NormalizedValue() >= 0.5F : _startingValue < slider->MaxValue();
    _targetValue = toMax ? slider->MaxValue() : slider->MinValue();
    // Sent for every release, so a drag that falls back to its old end repeats the value listeners
    // already had.
    SendMessage(!toMax);
    _animating = true;
    // Has to come after toMax is worked out, which still needs the end stored at the press.
    _startingValue = slider->Value();
}

void ImprovedToggle::Update() {
    auto* slider = _slider.Get();
    if (!_animating || slider == nullptr) return;
    const float elapsed = Now() - _timePointerUp;
    if (elapsed < _snapTime) {
        slider->SetValue(UnclampedLerp(_startingValue, _targetValue, elapsed / _snapTime));
        UpdateFades();
        return;
    }
    _animating = false;
    // Lands exactly on the end, whatever the last frame's time was. The glide's own changes also
    // add to _dragChanged, which the next press resets.
    slider->SetValue(_targetValue);
    _startingValue = _targetValue;
}

void ImprovedToggle::UpdateFades() {
    auto* slider = _slider.Get();
    if (slider == nullptr) return;
    const float n = slider->NormalizedValue();
    // The left background and right icon grow opaque towards max, while the right background and
    // left icon fade out.
    SetAlpha(_leftBackground, UnclampedLerp(0, 1, n));
    SetAlpha(_rightBackground, UnclampedLerp(1, 0, n));
    SetAlpha(_leftIcon, UnclampedLerp(1, 0, n));
    SetAlpha(_rightIcon, UnclampedLerp(0, 1, n));
}

float ImprovedToggle::Now() const {
    return static_cast<float>(Owner().GetScene().Loop().GetScheduler().TimeSeconds());
}
