/*
 * Turns button clicks into an observable, choosing the source by a runtime cast.
 */
#include "ui/widgets/ButtonClickStream.h"

#include "engine/scene/Ref.h"
#include "ui/widgets/IClickStreamButton.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

Rx::Observable<Rx::Unit> ClickStreamOf(Engine::Button& button) {
    if (auto* own = dynamic_cast<IClickStreamButton*>(&button)) return own->OnClickAsObservable();
    return ClickEventsOf(button);
}

Rx::Observable<Rx::Unit> ClickEventsOf(Engine::Button& button) {
    // The lambda keeps a Ref, not a pointer, because a subscription may come after the button is
    // destroyed.
    const Engine::Ref<Engine::Button> target(button);
    return Rx::Observable<Rx::Unit>::Create([target](Rx::Observer<Rx::Unit> observer) {
        Engine::Button* live = target.Get();
        if (live == nullptr) return Rx::Disposable::Empty();
        // Each subscription adds a listener of its own, which disposing that subscription
        // disconnects.
        auto connection = live->AddClickListener([observer] { observer.OnNext(Rx::unit); });
        return Rx::Disposable::Create([connection]() mutable { connection.Disconnect(); });
    });
}

}  // namespace Velmo::ViewManager
