// The shared seeded random generator. Every shipped board is generated from a seed through
// this generator, so its algorithm and its mapping of a draw in [a, b) are a compatibility
// contract: changing either changes every level of the game. Never change them; add a new
// generator beside it instead.
#pragma once

#include <cstdint>

namespace Velmo::Engine {

// PCG32 (PCG-XSH-RR, 64-bit state, 32-bit output; M. E. O'Neill, 2014) on the fixed stream 54.
// Seeding with s: state = 0, inc = (54 << 1) | 1, step, state += s (as unsigned 64-bit), step.
// Range(a, b) maps one or more 32-bit outputs to [a, b) with Lemire's multiply-shift rejection:
// n = b - a; m = x * n (64-bit); if the low word of m is below (2^32 - n) mod n, draw again;
// the result is a + (m >> 32). When b <= a it returns a without drawing.
class Random {
public:
    explicit Random(std::int32_t seed = 0) { Seed(seed); }

    void Seed(std::int32_t seed);
    std::uint32_t NextUInt();
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [0, 1) with 24 bits of precision.
    float Value();

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;

    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
};

// Inline: the board walk draws once per step, and a call per draw would be most of its cost.
inline std::uint32_t Random::NextUInt() {
    const std::uint64_t old = _state;
    _state = old * Multiplier + _inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31U));
}

inline std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto n = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        const std::uint32_t threshold = (0U - n) % n;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(m >> 32U));
}

// The one generator that game code seeds and draws from ("seeding restarts it for everyone").
// It is per thread so that the level tool can screen seeds on several threads; the game itself
// draws only on the main thread.
class SharedRandom {
public:
    static void InitState(std::int32_t seed) { Instance().Seed(seed); }
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
        return Instance().Range(minInclusive, maxExclusive);
    }
    static float Value() { return Instance().Value(); }
    static Random& Instance();
};

}  // namespace Velmo::Engine
