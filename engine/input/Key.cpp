/*
 * Maps keys to names and back through one table indexed by the enum's value, so the table must
 * keep the enum's order.
 */
#include "engine/input/Key.h"

#include <array>

namespace Velmo::Engine {

namespace {
// clang-format off
constexpr std::array<std::string_view, KeyCount> Names = {
    "escape", "enter", "space", "backspace", "tab", "up", "down", "left", "right",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "shift", "ctrl",
};
// clang-format on
}  // namespace

std::string_view KeyName(Key key) {
    return Names[static_cast<std::size_t>(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Only the exact lower-case spelling matches: "f1" gives F1, while "F1" or an empty name gives
    // nullopt.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace Velmo::Engine
