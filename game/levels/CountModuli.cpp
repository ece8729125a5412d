/*
 * Finds primes by walking down the odd numbers below 2^62 and testing each with Miller-Rabin,
 * whose modular powers go through 128-bit products. The walk's start is fixed, so a longer list
 * begins with the shorter one. Groups are picked by position, so they fit together only when cut
 * from the same list.
 */
#include "game/levels/CountModuli.h"

#include "game/levels/UInt128.h"

#include <array>
#include <cstddef>

namespace {

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    return static_cast<std::uint64_t>(static_cast<UInt128>(a) * b % m);
}

// Squares the base once per exponent bit, lowest first; 1 % m gives 0 for modulus 1.
std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
    std::uint64_t result = 1 % m;
    for (base %= m; exponent != 0; exponent >>= 1U) {
        if ((exponent & 1U) != 0) result = MulMod(result, base, m);
        base = MulMod(base, base, m);
    }
    return result;
}

}  // namespace

bool CountModuli::IsPrime(std::uint64_t n) {
    // Miller-Rabin with the first twelve primes as witnesses decides every n below 2^64.
    constexpr std::array<std::uint64_t, 12> Witnesses = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (const auto p : Witnesses) {
        if (n % p == 0) return n == p;
    }
    // Splits n - 1 into odd * 2^twos: 41 gives 5 and 3.
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; (odd & 1U) == 0; odd >>= 1U) ++twos;
    for (const auto a : Witnesses) {
        auto x = PowMod(a, odd, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

std::vector<std::uint64_t> CountModuli::Covering(int bits) {
    std::vector<std::uint64_t> primes;
    std::uint64_t candidate = (std::uint64_t{1} << 62U) - 1;
    // Asking for 62 bits takes two primes, as one covers 61; zero bits still takes one.
    for (int covered = 0; primes.empty() || covered < bits; covered += BitsPerPrime) {
        while (!IsPrime(candidate)) candidate -= 2;
        primes.push_back(candidate);
        candidate -= 2;
    }
    return primes;
}

std::vector<std::uint64_t> CountModuli::Group(const std::vector<std::uint64_t>& moduli, int k, int n) {
    std::vector<std::uint64_t> group;
    // k = 2, n = 3 takes indices 1, 4, 7.
    for (auto i = static_cast<std::size_t>(k - 1); i < moduli.size(); i += static_cast<std::size_t>(n))
        group.push_back(moduli[i]);
    return group;
}
