// The game's clock as `--clock` sets it: it starts at a local date and time and runs on from
// there, with the frame loop's virtual time in a headless run and with real time in a window,
// so daily features can be tried at any moment.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Engine {
class FrameLoop;
}
namespace Velmo::Common {
class WallClock;
}

struct GameClock {
    // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", local time, years 1970 to 9999; none, with
    // the reason in `error`, for anything else (a date that does not exist included).
    static std::optional<std::chrono::system_clock::time_point> ParseLocal(std::string_view text,
                                                                           std::string& error);
    // Every date and time `clock` gives from now on runs from `start`.
    static void StartAt(std::chrono::system_clock::time_point start, Velmo::Common::WallClock& clock,
                        Velmo::Engine::FrameLoop& loop, bool virtualTime);
};
