// Base of the controls a player presses (buttons, sliders): whether they respond now, which
// depends on their own flag, on being live and on the canvas groups above them, and whether a
// pointer holds them down (for the pressed look).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Velmo::Engine {

class Selectable : public Component, public Trackable, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsInteractable() const;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed && IsInteractable(); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace Velmo::Engine
