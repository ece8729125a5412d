// The clicks of a button as a stream: its own click stream when it has one, else its click events.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/ui/Button.h"

Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> ClicksOf(Velmo::Engine::Button& button);
