/*
 * Turns bytes into Base64 text and back by moving three 8-bit bytes or four 6-bit digits at a time
 * through one 24-bit group. The decode table is built from the alphabet at compile time, so both
 * directions share one definition.
 */
#include "core/storage/Base64.h"

#include <array>
#include <cstdint>

namespace Velmo::Common {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::EncodeTo64(std::string_view text) {
    std::string encoded;
    encoded.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, text.size() - i);
        std::uint32_t group = 0;
        // Missing bytes of the last group count as zero. "Ma" gives 0x4d6100, whose digits 19, 22
        // and 4 are "TWE"; the fourth position lies beyond `count` and becomes "=".
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? static_cast<unsigned char>(text[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            encoded += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3f] : kPadding;
    }
    return encoded;
}

std::optional<std::string> Base64::DecodeFrom64(std::string_view encoded) {
    if (encoded.size() % 4 != 0) return std::nullopt;
    std::string decoded;
    decoded.reserve(encoded.size() / 4 * 3);
    for (std::size_t i = 0; i < encoded.size(); i += 4) {
        const bool last = i + 4 == encoded.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = encoded[i + j];
            // Padding counts only in the last two places of the last group; elsewhere "=" has no
            // table value and is rejected.
            if (c == kPadding && last && j >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const auto value = kDecode[static_cast<unsigned char>(c)];
            // A digit after padding, as in "TQ=A", is rejected too.
            if (value < 0 || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Each padding character removes one byte: "TWE=" yields two.
        for (std::size_t j = 0; j < 3 - padding; ++j)
            decoded += static_cast<char>((group >> (16 - 8 * j)) & 0xff);
    }
    return decoded;
}

}  // namespace Velmo::Common
