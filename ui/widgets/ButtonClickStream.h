// The clicks of a button as a stream: the button's own click stream when it publishes one (a
// button that first plays an animation), else its click events.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/ui/Button.h"

namespace Velmo::ViewManager {

Common::Rx::Observable<Common::Rx::Unit> ClickStreamOf(Engine::Button& button);
// The click events alone, whatever the button publishes; nothing once the button is gone.
Common::Rx::Observable<Common::Rx::Unit> ClickEventsOf(Engine::Button& button);

}  // namespace Velmo::ViewManager
