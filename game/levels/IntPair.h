// An integer pair (x, y): board sizes, cell coordinates and bounds of the design records.
#pragma once

#include <cstdint>
#include <string>

struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const IntPair&) const = default;

    // h = x * 31 + y with 32-bit wrap-around; the design items hash their pairs with it.
    std::int32_t Hash() const;
    // "(x, y)".
    std::string ToString() const;
};
