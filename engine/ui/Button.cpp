/*
 * Pointer clicks and direct calls share Click, so both obey the same interactable check before the
 * listeners run.
 */
#include "engine/ui/Button.h"

namespace Velmo::Engine {

Connection Button::AddClickListener(std::function<void()> listener) {
    return _clicked.Connect(std::move(listener));
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    _clicked.Emit();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace Velmo::Engine
