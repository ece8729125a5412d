/*
 * Holds the seeding steps, the float draw and the per-thread generator behind SharedRandom.
 */
#include "engine/random/Random.h"

namespace Velmo::Engine {

namespace {
constexpr std::uint64_t Stream = 54;
}  // namespace

void Random::Seed(std::int32_t seed) {
    _state = 0;
    _inc = (Stream << 1U) | 1U;
    NextUInt();
    _state += static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    NextUInt();
}

float Random::Value() {
    // Dropping 8 bits leaves at most 16777215, which a float holds exactly, so the result stays
    // below 1.
    return static_cast<float>(NextUInt() >> 8U) * (1.0F / 16777216.0F);
}

Random& SharedRandom::Instance() {
    thread_local Random generator;
    return generator;
}

}  // namespace Velmo::Engine
