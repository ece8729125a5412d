/*
 * Turns residues into one decimal string in three stages. Mixed-radix digits are found one modulus
 * at a time, each from the digits before it, with 64-bit values whose products pass through 128
 * bits. Those digits are then folded, highest first, into a natural number of as many 32-bit limbs
 * as it needs. Repeated division by 10^9 finally prints it.
 */
#include "game/levels/ResidueJoin.h"

#include "game/levels/UInt128.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// A natural number in 32-bit limbs, lowest first: just what the join needs.
class Natural {
public:
    explicit Natural(std::uint64_t value) {
        // Zero is stored as no limbs at all, and the top limb of any other value is nonzero; Bits
        // and Decimal rely on both.
        for (; value != 0; value >>= 32U) _limbs.push_back(static_cast<std::uint32_t>(value));
    }

    // this = this * factor + addend
    void MulAdd(std::uint64_t factor, std::uint64_t addend) {
        // A limb times the factor stays below 2^96, so the sum cannot overflow 128 bits. The carry
        // left after the last limb can exceed 32 bits, which is why it is appended in a loop.
        UInt128 carry = addend;
        for (auto& limb : _limbs) {
            carry += static_cast<UInt128>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32U;
        }
        for (; carry != 0; carry >>= 32U) _limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    int Bits() const {
        if (_limbs.empty()) return 0;
        // Limbs {0, 1} hold 2^32: 32 bits for the lower limb plus 1 for the top one gives 33.
        return static_cast<int>(32 * (_limbs.size() - 1)) + std::bit_width(_limbs.back());
    }

    std::string Decimal() const {
        constexpr std::uint32_t Chunk = 1'000'000'000;
        std::vector<std::uint32_t> limbs = _limbs;
        std::vector<std::uint32_t> chunks;
        while (!limbs.empty()) {
            std::uint64_t rest = 0;
            for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
                // rest is below 10^9, so each quotient fits back into its 32-bit limb.
                const std::uint64_t value = (rest << 32U) | *it;
                *it = static_cast<std::uint32_t>(value / Chunk);
                rest = value % Chunk;
            }
            chunks.push_back(static_cast<std::uint32_t>(rest));
            while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
        }
        if (chunks.empty()) return "0";
        std::string text = std::to_string(chunks.back());
        for (auto it = chunks.rbegin() + 1; it != chunks.rend(); ++it) {
            const auto digits = std::to_string(*it);
            // Chunks below the top one need their leading zeros: 1000000005 splits into 1 and 5
            // and prints as "1" then "000000005".
            text += std::string(9 - digits.size(), '0') + digits;
        }
        return text;
    }

private:
    std::vector<std::uint32_t> _limbs;
};

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    return static_cast<std::uint64_t>(static_cast<UInt128>(a) * b % m);
}

// The inverse of a modulo m, for a coprime to m.
std::uint64_t Inverse(std::uint64_t a, std::uint64_t m) {
    __extension__ typedef __int128 Int128;
    Int128 r0 = m;
    Int128 r1 = a % m;
    Int128 t0 = 0;
    Int128 t1 = 1;
    // Extended Euclid, keeping t * a congruent to r modulo m for both pairs. For a = 3, m = 7 it
    // ends with r0 = 1 and t0 = -2, which becomes 5, and 3 * 5 = 15 leaves 1. The t values can be
    // negative, hence the signed type.
    while (r1 != 0) {
        const Int128 q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        t0 = std::exchange(t1, t0 - q * t1);
    }
    if (t0 < 0) t0 += m;
    return static_cast<std::uint64_t>(t0);
}

}  // namespace

bool ResidueJoin::Coprime(std::uint64_t a, std::uint64_t b) {
    return std::gcd(a, b) == 1;
}

int ResidueJoin::ProductBits(const std::vector<std::uint64_t>& moduli) {
    Natural product(1);
    for (const auto m : moduli) product.MulAdd(m, 0);
    return product.Bits();
}

std::string ResidueJoin::Decimal(const std::vector<std::uint64_t>& moduli,
                                 const std::vector<std::uint64_t>& residues) {
    if (moduli.size() != residues.size()) throw std::invalid_argument("one residue per modulus");
    // Garner's mixed radix: the number is digits[0] + digits[1] m0 + digits[2] m0 m1 + ...
    std::vector<std::uint64_t> digits(moduli.size());
    // With moduli 3, 5 and residues 2, 3, digits[0] is 2. For modulus 5, value is 2 and radix 3,
    // so digits[1] is (3 - 2) times the inverse 2, giving 2 and the number 2 + 2 * 3 = 8.
    for (std::size_t i = 0; i < moduli.size(); ++i) {
        const auto m = moduli[i];
        std::uint64_t value = 0;
        std::uint64_t radix = 1 % m;
        for (std::size_t j = 0; j < i; ++j) {
            value = (value + MulMod(digits[j] % m, radix, m)) % m;
            radix = MulMod(radix, moduli[j] % m, m);
        }
        const auto wanted = residues[i] % m;
        // Adding m before subtracting keeps the unsigned difference from wrapping below zero.
        digits[i] = MulMod((wanted + m - value) % m, Inverse(radix, m), m);
    }
    Natural number(0);
    for (std::size_t i = moduli.size(); i-- > 0;) number.MulAdd(moduli[i], digits[i]);
    return number.Decimal();
}
