// The short text a player shares to hand a board to a friend: a format version, the design list
// and item, and the seed, in letters and digits with a check character. A code stays valid for
// as long as the generator keeps its golden boards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common::LevelDesign {

// What a code names: a board is the seed generated with item `difficultyIndex` of a definition.
struct LevelCodeData {
    enum class List : std::uint8_t { main = 0, daily = 1 };
    List list = List::main;
    std::int32_t difficultyIndex = 0;
    std::int32_t seed = 0;

    bool operator==(const LevelCodeData&) const = default;
};

class LevelCode {
public:
    // The format this game writes and the only one it reads.
    static constexpr int FormatVersion = 1;
    // Version character, nine payload characters, check character.
    static constexpr std::size_t Length = 11;
    // Design items a code can name (0 to MaxDifficultyIndex).
    static constexpr std::int32_t MaxDifficultyIndex = 255;
    // Thirty-one symbols, a prime count, so that a weighted check sum catches every changed
    // character and every swap of two neighbours; I, L, O, U and Z are left out as easy to misread.
    static constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXY";

    // The code of `data`; nullopt when its design item is outside 0 to MaxDifficultyIndex.
    static std::optional<std::string> Encode(const LevelCodeData& data);

    struct Decoded {
        std::optional<LevelCodeData> data;
        // Why the text is no code this game can play; empty when `data` is set.
        std::string error;
    };
    // Reads a code typed by a person: surrounding blanks are ignored and letters may be lower case;
    // anything else that is not exactly a code of this format is refused with the reason.
    static Decoded Decode(std::string_view text);
};

}  // namespace Velmo::Common::LevelDesign
