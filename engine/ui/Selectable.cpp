/*
 * Tracks a control's press and works out on each call whether it may respond.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmo::Engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Owner());
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Forgets the press, so enabling the control again does not show it as still held.
    if (!interactable) _pressed = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

}  // namespace Velmo::Engine
