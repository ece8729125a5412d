// The primes exact counts are taken modulo: the largest primes below 2^62, in falling order, as
// many as a count of a given number of bits needs. The same for every run, so that residues
// counted apart (on other machines, in other jobs) join.
#pragma once

#include <cstdint>
#include <vector>

class CountModuli {
public:
    // Each prime lies above 2^61, so k of them multiply past 2^(61 k).
    static constexpr int BitsPerPrime = 61;

    // Primes whose product exceeds 2^bits: ceil(bits / 61) of them, and at least one.
    static std::vector<std::uint64_t> Covering(int bits);
    // The k-th of n groups (1 <= k <= n): every n-th modulus from the k-th on, so that the groups
    // are as even as can be. Empty when there are fewer moduli than k.
    static std::vector<std::uint64_t> Group(const std::vector<std::uint64_t>& moduli, int k, int n);
    // Deterministic for every 64-bit number.
    static bool IsPrime(std::uint64_t n);
};
