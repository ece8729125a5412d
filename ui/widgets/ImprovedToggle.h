// A two-position slide switch built on a slider: a tap flips it, a drag settles on the nearer
// end, and either way the knob then glides to that end. The end it settles on is announced as
// soon as the finger lifts, before the knob arrives. Backgrounds and icons fade with the knob.
#pragma once

#include "core/rx/observable/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

class ImprovedToggle : public Velmo::Engine::Component,
                       public Velmo::Engine::Trackable,
                       public Velmo::Engine::IPointerDownHandler,
                       public Velmo::Engine::IPointerUpHandler {
public:
    struct Settings {
        Velmo::Engine::Slider* slider = nullptr;
        Velmo::Engine::Graphic* leftBackground = nullptr;
        Velmo::Engine::Graphic* rightBackground = nullptr;
        Velmo::Engine::Graphic* rightIcon = nullptr;
        Velmo::Engine::Graphic* leftIcon = nullptr;
        float snapTime = 0.15F;
    };

    // A press that moves the knob further than this (in slider units) is a drag, not a tap.
    static constexpr float DragDistance = 0.3F;

    explicit ImprovedToggle(Settings settings);

    // Raised when the toggle settles on the min (left, off) or max (right, on) end.
    Velmo::Engine::Signal<> minValueMessage;
    Velmo::Engine::Signal<> maxValueMessage;

    // Puts the knob at an end at once, without a message or an animation.
    void SetSelected(bool selected);
    // False for every min message, true for every max message, in the order they are raised.
    Velmo::Common::Rx::Observable<bool> AsObservable();
    void SendMessage(bool leftSide);

    void OnPointerDown(Velmo::Engine::PointerEventData& event) override;
    void OnPointerUp(Velmo::Engine::PointerEventData& event) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _valueChanged.Disconnect(); }
    bool WantsFrames() const override { return _animating; }

private:
    void OnValueChanged(float value);
    void UpdateFades();
    float Now() const;

    Velmo::Engine::Ref<Velmo::Engine::Slider> _slider;
    Velmo::Engine::Ref<Velmo::Engine::Graphic> _leftBackground;
    Velmo::Engine::Ref<Velmo::Engine::Graphic> _rightBackground;
    Velmo::Engine::Ref<Velmo::Engine::Graphic> _rightIcon;
    Velmo::Engine::Ref<Velmo::Engine::Graphic> _leftIcon;
    float _snapTime;
    float _targetValue = 0;
    float _startingValue = 0;
    float _timePointerUp = 0;
    bool _animating = false;
    float _dragValue = 0;
    float _dragChanged = 0;
    Velmo::Engine::ScopedConnection _valueChanged;
};
