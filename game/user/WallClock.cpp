/*
 * Answers with the clock alive on this thread when it holds a function, and with the system clock
 * otherwise.
 */
#include "game/user/WallClock.h"

namespace Velmo::Common {

std::chrono::system_clock::time_point WallClock::Now() {
    const WallClock* clock = Engine::CurrentOnThread<WallClock>::Get();
    return clock != nullptr && clock->_clock ? clock->_clock() : std::chrono::system_clock::now();
}

}  // namespace Velmo::Common
