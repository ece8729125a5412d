/*
 * Compares the screen's present state with the one last applied on every Update, and calls the
 * derived mover's ApplySafeArea when they differ. Movers pass their full shift through ChangeTo
 * and add only the difference to the element.
 */
#include "ui/widgets/SafeAreaBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <cmath>

using Velmo::Engine::Rect;
using Velmo::Engine::RectTransform;
using Velmo::Engine::Screen;

float SafeAreaBase::BottomBand(const Rect& safeArea) {
    return std::max(safeArea.y, 0.0F);
}

float SafeAreaBase::TopBand(const Rect& safeArea) {
    const float band = static_cast<float>(Screen::Height()) - std::round(safeArea.y + safeArea.height);
    return std::max(band, 0.0F);
}

void SafeAreaBase::Awake() {
    Apply();
}

void SafeAreaBase::Update() {
    if (CurrentState() != _applied) Apply();
}

void SafeAreaBase::Apply() {
    // Also protects Target and UnitsPerPixel, which dereference without a check. Returning before
    // the state is recorded lets Update try again once the canvas is set.
    if (!canvasScaler || Owner().GetComponent<RectTransform>() == nullptr) return;
    _applied = CurrentState();
    ApplySafeArea(Screen::SafeArea());
}

SafeAreaBase::ScreenState SafeAreaBase::CurrentState() const {
    const float referenceHeight = canvasScaler ? canvasScaler->referenceResolution.y : 0;
    return {Screen::Width(), Screen::Height(), Screen::SafeArea(), referenceHeight};
}

RectTransform& SafeAreaBase::Target() const {
    return *Owner().GetComponent<RectTransform>();
}

float SafeAreaBase::UnitsPerPixel() const {
    return canvasScaler->referenceResolution.y / static_cast<float>(Screen::Height());
}

float SafeAreaBase::ChangeTo(float shift) {
    // After a shift of 40, asking for 60 returns 20, and asking for 0 then returns -60.
    const float change = shift - _shift;
    _shift = shift;
    return change;
}
