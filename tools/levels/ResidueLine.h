// One line of `count --residues K/N`: a board's count modulo one prime, with what a join needs to
// check that every line it gets is about the same board and to know how many residues it needs.
//   board=1 size=16x16 start=any id=0f3c9a2e11d07b45 bits=163 modulus=4611686018427387847 residue=123
#pragma once

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"

#include <cstdint>
#include <optional>
#include <string>

struct ResidueLine {
    int board = 0;
    std::string size;
    // "any" or "X,Y".
    std::string start;
    // A fingerprint of the board's cells (every hole and every value).
    std::string id;
    // The count is below 2^bits.
    int bits = 0;
    std::uint64_t modulus = 0;
    std::uint64_t residue = 0;

    // The fields that say which board and count a line is about.
    static ResidueLine About(int board, const Board& cells, std::optional<IntPair> start, int bits);
    bool SameCount(const ResidueLine& other) const;

    std::string Format() const;
    // nullopt with `error` set for a line that is not one of these.
    static std::optional<ResidueLine> Parse(const std::string& text, std::string& error);
};
