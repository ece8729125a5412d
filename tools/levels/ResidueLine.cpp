/*
 * Writes and reads the text form of a board's count modulo a number. About fills the fields that
 * identify the board and the count, leaving modulus and residue for the caller to set. Format
 * prints all seven as key=value words, and Parse takes them back in any order after checking their
 * ranges. SameCount compares the identifying fields only, so two lines with different moduli can
 * still belong together.
 */
#include "tools/levels/ResidueLine.h"

#include "game/levels/BoardText.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <sstream>
#include <system_error>

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

std::string Fingerprint(const Board& board) {
    // 64-bit FNV-1a of the board's text.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : BoardText::Format(board)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    // Padded with zeros to 16 digits, the exact length Parse requires of an id.
    return fmt::format("{:016x}", hash);
}

}  // namespace

ResidueLine ResidueLine::About(int board, const Board& cells, std::optional<IntPair> start, int bits) {
    ResidueLine line;
    line.board = board;
    line.size = fmt::format("{}x{}", cells.Width(), cells.Height());
    line.start = start ? fmt::format("{},{}", start->x, start->y) : "any";
    line.id = Fingerprint(cells);
    line.bits = bits;
    return line;
}

bool ResidueLine::SameCount(const ResidueLine& other) const {
    return board == other.board && size == other.size && start == other.start && id == other.id &&
           bits == other.bits;
}

std::string ResidueLine::Format() const {
    return fmt::format("board={} size={} start={} id={} bits={} modulus={} residue={}", board, size, start,
                       id, bits, modulus, residue);
}

std::optional<ResidueLine> ResidueLine::Parse(const std::string& text, std::string& error) {
    std::map<std::string, std::string> fields;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        // emplace refuses a key that is already there, so a repeated field fails just like a word
        // without '='.
        if (equals == std::string::npos ||
            !fields.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            error = fmt::format("'{}' is not a field of a residue line", word);
            return std::nullopt;
        }
    }
    ResidueLine line;
    // The size is tested first because operator[] adds missing keys. If one of the seven fields
    // has an unknown name, an expected one is missing, reads as an empty string and fails its own
    // check.
    const bool parsed = fields.size() == 7 && ParseNumber(fields["board"], line.board) && line.board >= 1 &&
                        ParseNumber(fields["bits"], line.bits) && line.bits >= 0 &&
                        ParseNumber(fields["modulus"], line.modulus) && line.modulus >= 2 &&
                        ParseNumber(fields["residue"], line.residue) && line.residue < line.modulus &&
                        !fields["size"].empty() && !fields["start"].empty() && fields["id"].size() == 16;
    if (!parsed) {
        error = "expected board=N size=WxH start=any|X,Y id=HEX bits=B modulus=P residue=R";
        return std::nullopt;
    }
    line.size = fields["size"];
    line.start = fields["start"];
    line.id = fields["id"];
    return line;
}
