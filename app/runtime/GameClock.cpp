/*
 * Turns a typed local date and time into a point of the system clock, and sets a wall clock
 * running from such a point. Parsing goes from the shape of the text to the range of each number
 * and then to the C library's calendar, and each refusal leaves its reason in `error`. The clock
 * itself is a function that adds the time passed since an origin to the start, so nothing has to
 * tick it forward.
 */
#include "app/runtime/GameClock.h"

#include "engine/loop/FrameLoop.h"
#include "game/user/WallClock.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int MinYear = 1970;
constexpr int MaxYear = 9999;

}  // namespace

std::optional<std::chrono::system_clock::time_point> GameClock::ParseLocal(std::string_view text,
                                                                           std::string& error) {
    // sscanf needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string value(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // `%n` stores how many characters were read and does not count towards the 6. For
    // "2027-01-01T09:00:30" it gives 19, the whole length; with a "Z" at the end the length is 20
    // and the text is refused.
    const bool withSeconds = std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day,
                                         &hour, &minute, &second, &used) == 6 &&
                             used == static_cast<int>(value.size());
    // The failed first try may have left a value in `second`, so both are cleared before the
    // shorter form is tried. "2027-01-01T09:00:5x" stops here too: 16 characters match out of 19.
    if (!withSeconds) {
        second = 0;
        used = 0;
        if (std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &year, &month, &day, &hour, &minute, &used) !=
                5 ||
            used != static_cast<int>(value.size())) {
            error = "wants a local date and time like 2027-01-01T09:00";
            return std::nullopt;
        }
    }
    if (year < MinYear || year > MaxYear) {
        error = "wants a year from 1970 to 9999";
        return std::nullopt;
    }
    // Day 31 passes for every month here; mktime below finds the months that are shorter.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        error = "wants a date and time that exist";
        return std::nullopt;
    }
    std::tm local{};
    // A tm counts years from 1900 and months from 0, so 2027-01 becomes 127 and 0.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // mktime rolls a day past the month's end over (February 30th): refuse it instead. An hour
    // that a change to summer time skips moves on to the hour after it.
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mon != month - 1 || local.tm_mday != day) {
        error = "wants a date and time that exist";
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

void GameClock::StartAt(std::chrono::system_clock::time_point start, Velmo::Common::WallClock& clock,
                        Velmo::Engine::FrameLoop& loop, bool virtualTime) {
    if (virtualTime) {
        auto* scheduler = &loop.GetScheduler();
        // Virtual time need not be at zero here. With a start of 09:00 and an origin of 5 s, the
        // clock reads 09:01 when the scheduler reaches 65 s. The function keeps a pointer to the
        // scheduler, so it must not be called once the loop is gone.
        const auto origin = scheduler->Now();
        clock.Set([start, scheduler, origin] {
            return start +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(scheduler->Now() - origin);
        });
        return;
    }
    // The steady clock ignores changes to the system's time, so the game's clock does not jump
    // with them.
    const auto origin = std::chrono::steady_clock::now();
    clock.Set([start, origin] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::steady_clock::now() - origin);
    });
}
