// Keyboard keys the game reads. Escape is also the device back key.
#pragma once

#include <optional>
#include <string_view>

namespace Velmo::Engine {

// clang-format off
enum class Key {
    Escape, Enter, Space, Backspace, Tab, Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Either of the pair: shortcuts read them as modifiers.
    Shift, Ctrl,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::Ctrl) + 1;

// Lower-case names used in input logs: "escape", "a", "0", "f1"...
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Velmo::Engine
