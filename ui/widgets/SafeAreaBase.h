// Base of the components that keep a UI element clear of the screen's unsafe bands (a notch, a
// camera hole, rounded corners, a gesture bar). Each mover shifts its element when it wakes up
// and again whenever the screen, its safe area or the canvas's reference height changes, so a
// resized window keeps the element clear; the shift applied so far is taken back first, so
// nothing else that moved the element is lost.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

#include <tuple>

namespace Velmo::Engine {
class RectTransform;
}

class SafeAreaBase : public Velmo::Engine::Component {
public:
    // The canvas the element is drawn on; without it the mover does nothing.
    Velmo::Engine::Ref<Velmo::Engine::Canvas> canvasScaler;
    // Canvas units the top movers give back, for elements that already keep a margin.
    int marginReducer = 0;

    // The unsafe band at the bottom and at the top of the screen, in pixels (0 when none).
    static float BottomBand(const Velmo::Engine::Rect& safeArea);
    static float TopBand(const Velmo::Engine::Rect& safeArea);

protected:
    void Awake() override;
    void Update() override;

    // Moves the element clear of `safeArea` (screen pixels, origin lower-left).
    virtual void ApplySafeArea(const Velmo::Engine::Rect& safeArea) = 0;

    Velmo::Engine::RectTransform& Target() const;
    // Canvas units per screen pixel.
    float UnitsPerPixel() const;
    // What to add to the element so that it ends `shift` canvas units from where it started.
    float ChangeTo(float shift);

private:
    using ScreenState = std::tuple<int, int, Velmo::Engine::Rect, float>;
    ScreenState CurrentState() const;
    void Apply();

    ScreenState _applied{};
    float _shift = 0;
};
