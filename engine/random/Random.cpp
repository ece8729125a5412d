/*
 * Draws numbers by stepping one 64-bit state, which Range and Value both advance through NextUInt.
 * The number and order of earlier draws therefore decide every later result for a given seed.
 */
#include "engine/random/Random.h"

namespace Velmo::Engine {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Stream = 54;
}  // namespace

void Random::Seed(std::int32_t seed) {
    _state = 0;
    _inc = (Stream << 1U) | 1U;
    NextUInt();
    _state += static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = _state;
    _state = old * Multiplier + _inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    // The mask keeps the left shift valid when rot is 0, where a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31U));
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span can exceed the signed 32-bit range.
    const auto n = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * n;
    auto low = static_cast<std::uint32_t>(m);
    // The threshold is below n, so most draws skip the costly remainder. For n = 6 it is 4, so low
    // words 0 to 3 are redrawn to keep the results even.
    if (low < n) {
        const std::uint32_t threshold = (0U - n) % n;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(m >> 32U));
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(NextUInt() >> 8U) * (1.0F / 16777216.0F);
}

Random& SharedRandom::Instance() {
    // Each thread's generator starts from seed 0 until it is seeded there.
    thread_local Random generator;
    return generator;
}

}  // namespace Velmo::Engine
