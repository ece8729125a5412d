// A control that runs its click listeners when tapped: pressed and released over it without the
// pointer moving beyond the drag threshold, while it is interactable.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace Velmo::Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Connection AddClickListener(std::function<void()> listener);
    std::size_t ClickListenerCount() const { return _clicked.ListenerCount(); }

    // A tap as the player makes it: runs the listeners only while interactable. Returns whether
    // it clicked.
    bool Click();

    void OnPointerClick(PointerEventData& event) override;

private:
    Signal<> _clicked;
};

}  // namespace Velmo::Engine
