// What one runtime of the game holds for the static calls of the engine and the game to reach: the
// screen, the application's focus, the wall clock and the credit ledger, each current on this
// thread while the runtime lives. The settings and the remote configuration come with the
// application that the runtime starts. Two runtimes on two threads share none of it.
#pragma once

#include "engine/input/ApplicationFocus.h"
#include "engine/ui/Screen.h"
#include "game/user/CreditLedger.h"
#include "game/user/WallClock.h"

namespace Velmo::Common {

struct RuntimeServices {
    Engine::Screen screen;
    Engine::ApplicationFocus focus;
    WallClock clock;
    User::CreditLedger credits;
};

}  // namespace Velmo::Common
