/*
 * Prefers the button's own click stream and otherwise wraps its click listener in a stream.
 */
#include "core/startup/ButtonClicks.h"

#include "core/rx/disposables/Disposable.h"
#include "core/startup/IClickStreamButton.h"
#include "engine/ui/Ref.h"

namespace Rx = Velmo::Common::Rx;
using Velmo::Engine::Button;

Rx::Observable<Rx::Unit> ClicksOf(Button& button) {
    if (auto* own = dynamic_cast<IClickStreamButton*>(&button)) return own->OnClickAsObservable();
    // The button may be destroyed before a subscriber arrives: then there is nothing to hear.
    const Velmo::Engine::Ref<Button> target(button);
    // The body runs at each subscription, and each one gets its own listener, removed when it is
    // disposed. If the button is gone, the observer gets neither a click nor a completion.
    return Rx::Observable<Rx::Unit>::Create([target](Rx::Observer<Rx::Unit> observer) {
        Button* live = target.Get();
        if (live == nullptr) return Rx::Disposable::Empty();
        auto connection = live->AddClickListener([observer] { observer.OnNext(Rx::Unit{}); });
        return Rx::Disposable::Create([connection]() mutable { connection.Disconnect(); });
    });
}
