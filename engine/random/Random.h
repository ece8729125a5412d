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
    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
};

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
