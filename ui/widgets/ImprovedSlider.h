// A slider that snaps to steps: released after a drag, the knob glides to the nearest step; a
// tap sends it to the far end (the maximum, or the minimum when it is there already). A label
// can show the value and an icon fades in with it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

#include <string>

class ImprovedSlider : public Velmo::Engine::Component, public Velmo::Engine::IPointerUpHandler {
public:
    Velmo::Engine::Slider* slider = nullptr;
    Velmo::Engine::Label* currentValueLabel = nullptr;
    std::string currentValuePrefix;
    std::string currentValueSuffix;
    Velmo::Engine::Image* fadingIcon = nullptr;
    // The step, as a fraction of the track; 0 or less: no steps.
    float snappingPercentage = 0.25F;
    float snapTime = 0.15F;

    float targetValue = 0;
    float startingValue = 0;
    float timePressed = 0;
    // The value changed during this frame: a release now ends a drag.
    bool beenDragging = false;
    bool animating = false;

    void OnPointerUp(Velmo::Engine::PointerEventData& event) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _valueChanged.Disconnect(); }
    bool WantsFrames() const override { return animating; }

private:
    float SnappedValue() const;
    void UpdateLabelAndFade();
    float Now() const;

    Velmo::Engine::ScopedConnection _valueChanged;
};
