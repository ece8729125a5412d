/*
 * Drives a slider's knob to a resting value after the pointer lifts. OnPointerUp picks the target
 * and records the start value and time, and Update moves the slider between them until snapTime
 * has passed. The slider's change listener marks a drag and refreshes the label and icon, for the
 * user's moves and for the glide alike.
 */
#include "ui/widgets/ImprovedSlider.h"

#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/UnclampedLerp.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Every slider writes its label through this one buffer.
std::string& SharedText() {
    // Holds whatever the last slider wrote, so a user of the buffer must clear it first.
    static std::string text;
    return text;
}

}  // namespace

void ImprovedSlider::Start() {
    animating = false;
    if (slider != nullptr) {
        _valueChanged = slider->AddValueChangedListener([this](float) {
            beenDragging = true;
            UpdateLabelAndFade();
        });
    }
    // No change event has come yet, so the starting value is shown by hand.
    UpdateLabelAndFade();
}

void ImprovedSlider::OnPointerUp(Velmo::Engine::PointerEventData&) {
    if (slider == nullptr) return;
    timePressed = Now();
    startingValue = slider->Value();
    if (beenDragging) {
        targetValue = SnappedValue();
    } else {
        targetValue = slider->Value() < slider->MaxValue() ? slider->MaxValue() : slider->MinValue();
    }
    animating = true;
}

// Without a step a drag keeps the value it ended on.
float ImprovedSlider::SnappedValue() const {
    const float s = snappingPercentage;
    if (s <= 0) return slider->Value();
    const float n = slider->NormalizedValue();
    const float r = std::fmod(n, s);
    // On a slider from 0 to 100 with a step of 0.25, 0.35 leaves a remainder of 0.10, under half a
    // step, and snaps down to 25; 0.40 leaves 0.15 and snaps up to 50.
    return (r < s / 2 ? n - r : n + (s - r)) * slider->MaxValue();
}

void ImprovedSlider::Update() {
    if (animating && slider != nullptr) {
        const float elapsed = Now() - timePressed;
        // A snapTime of 0 fails this test at once, so the division below never sees a zero and the
        // knob jumps straight to its target.
        if (elapsed < snapTime) {
            slider->SetValue(UnclampedLerp(startingValue, targetValue, elapsed / snapTime));
        } else {
            animating = false;
            slider->SetValue(targetValue);
        }
    }
    // Must follow the SetValue calls above: their change events set the flag too, and a tap after
    // a glide would otherwise count as a drag.
    beenDragging = false;
}

void ImprovedSlider::UpdateLabelAndFade() {
    if (slider == nullptr) return;
    if (currentValueLabel != nullptr) {
        auto& text = SharedText();
        text.clear();
        text += currentValuePrefix;
        fmt::format_to(std::back_inserter(text), "{}", std::lround(slider->Value()));
        text += currentValueSuffix;
        currentValueLabel->SetText(text);
    }
    if (fadingIcon != nullptr) fadingIcon->color.a = UnclampedLerp(0, 1, slider->NormalizedValue());
}

float ImprovedSlider::Now() const {
    return static_cast<float>(Owner().GetScene().Loop().GetScheduler().TimeSeconds());
}
