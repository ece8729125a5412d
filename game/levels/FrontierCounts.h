// How the counts of a frontier count add up: 128-bit counts that saturate at a cut-off (what
// screening and the shipped lists ask), or residues modulo up to four moduli at once, which stay
// within 64 bits each whatever the size of the count. Each thread adds with its own copy.
#pragma once

#include "game/levels/UInt128.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

struct SaturatingCounts {
    using Value = UInt128;

    // The count stops mattering at it.
    UInt128 cap = ~UInt128{0};
    // A sum passed 2^128 - 1.
    bool overflowed = false;

    Value One() const { return std::min<UInt128>(1, cap); }
    Value Start(const Value& value) const { return std::min(value, cap); }
    void AddTo(Value& into, const Value& value) {
        if (__builtin_add_overflow(into, value, &into)) {
            overflowed = true;
            into = ~UInt128{0};
        }
        into = std::min(into, cap);
    }
};

// Moduli up to 2^63, so that the sum of two residues fits 64 bits.
template <std::size_t Moduli>
struct ResidueCounts {
    using Value = std::array<std::uint64_t, Moduli>;

    std::array<std::uint64_t, Moduli> moduli{};

    Value One() const {
        Value one{};
        for (std::size_t i = 0; i < Moduli; ++i) one[i] = 1 % moduli[i];
        return one;
    }
    Value Start(const Value& value) const { return value; }
    void AddTo(Value& into, const Value& value) const {
        for (std::size_t i = 0; i < Moduli; ++i) {
            const std::uint64_t sum = into[i] + value[i];
            into[i] = sum >= moduli[i] ? sum - moduli[i] : sum;
        }
    }
};
