/*
 * Converts 128-bit counts to decimal text and back by hand, digit by digit.
 */
#include "game/levels/UInt128.h"

#include <algorithm>

std::string ToString(UInt128 value) {
    std::string text;
    // Digits come out lowest first, hence the reversal below. The loop body runs once even for 0,
    // which gives "0".
    do {
        text += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::optional<UInt128> ParseUInt128(std::string_view text) {
    if (text.empty()) return std::nullopt;
    UInt128 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        UInt128 next = 0;
        // Overflow is tested at both the multiply and the add, since the last digit alone can pass
        // the maximum.
        if (__builtin_mul_overflow(value, UInt128{10}, &next)) return std::nullopt;
        if (__builtin_add_overflow(next, UInt128(static_cast<unsigned>(c - '0')), &value))
            return std::nullopt;
    }
    return value;
}
