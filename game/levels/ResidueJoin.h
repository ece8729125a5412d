// Joins a count's residues modulo pairwise coprime moduli into the one number below their
// product (the Chinese remainder theorem), in arbitrary precision, and prints it in decimal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ResidueJoin {
public:
    // residues[i] is the number modulo moduli[i]; the moduli must be pairwise coprime (see
    // Coprime). No moduli join to 0.
    static std::string Decimal(const std::vector<std::uint64_t>& moduli,
                               const std::vector<std::uint64_t>& residues);
    // The number of bits of the moduli's product: the join is exact for every number below
    // 2^(bits - 1).
    static int ProductBits(const std::vector<std::uint64_t>& moduli);
    static bool Coprime(std::uint64_t a, std::uint64_t b);
};
