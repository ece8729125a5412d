// The text of a daily countdown: a localised format filled with the hours, minutes and seconds
// left. Only the hours of the day show, so a wait of a day or more reads as its remainder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Engine {
class Localization;
}

namespace Velmo::Common {

struct CountdownText {
    // `ticksLeft` below zero counts as zero: a countdown never runs past its end.
    static std::string Format(const Engine::Localization& localization, std::string_view term,
                              std::int64_t ticksLeft);
};

}  // namespace Velmo::Common
