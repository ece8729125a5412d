/*
 * Packs list, design item and seed into one number, writes it as nine base-31 digits, and puts a
 * version symbol before and a check symbol after them. Decode undoes the same steps in reverse, so
 * a change to the layout must be made in both. It tests the check sum before the version, so that
 * a mistyped first character is reported as a typing error and not as a foreign format.
 */
#include "game/levels/LevelCode.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace Velmo::Common::LevelDesign {

namespace {

constexpr int Base = static_cast<int>(LevelCode::Alphabet.size());
// Nine digits are needed: 31^8 is about 0.85 * 10^12, below the 2^41 (about 2.2 * 10^12) possible
// payloads, while 31^9 is about 26 * 10^12.
constexpr std::size_t PayloadLength = LevelCode::Length - 2;
constexpr std::uint64_t SeedSpan = std::uint64_t{1} << 32;
constexpr std::uint64_t ItemSpan = LevelCode::MaxDifficultyIndex + 1;
// Payloads past this name no list, item and seed.
constexpr std::uint64_t PayloadSpan = 2 * ItemSpan * SeedSpan;

static_assert(Base == 31, "the check needs a prime number of symbols");

// Position i weighs i + 1: distinct and non-zero modulo the base for every position of a code.
int WeightedSum(const std::array<int, LevelCode::Length>& values, std::size_t count) {
    int sum = 0;
    // Swapping neighbours a and b changes the sum by their difference, which is never a multiple
    // of 31 for two different symbols.
    for (std::size_t i = 0; i < count; ++i) sum = (sum + static_cast<int>(i + 1) * values[i]) % Base;
    return sum;
}

// The check value c that makes the weighted sum of the whole code 0: (Length) * c = -sum.
int CheckValue(const std::array<int, LevelCode::Length>& values) {
    const int sum = WeightedSum(values, LevelCode::Length - 1);
    const int weight = static_cast<int>(LevelCode::Length) % Base;
    // 11 and 31 share no factor, so exactly one c fits. For main, item 0, seed 0 the sum is 1 and
    // c = 14 gives 1 + 154 = 155 = 5 * 31, so the code is 1000000000E.
    for (int c = 0; c < Base; ++c) {
        if ((sum + weight * c) % Base == 0) return c;
    }
    return 0;
}

std::optional<int> SymbolValue(char symbol) {
    // The inner cast matters: toupper is undefined for negative values, which bytes above 127 can
    // be where char is signed.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(symbol)));
    const auto at = LevelCode::Alphabet.find(upper);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

// Returns a view into the caller's text. Blanks inside the code stay and lead to a refusal.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

LevelCode::Decoded Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::optional<std::string> LevelCode::Encode(const LevelCodeData& data) {
    if (data.difficultyIndex < 0 || data.difficultyIndex > MaxDifficultyIndex) return std::nullopt;
    // Daily, item 3, seed -1 gives (1 * 256 + 3) * 2^32 + 4294967295. The seed goes through
    // uint32_t because a sign-extended -1 would spill into the list and item.
    std::uint64_t payload = (static_cast<std::uint64_t>(data.list) * ItemSpan +
                             static_cast<std::uint64_t>(data.difficultyIndex)) *
                                SeedSpan +
                            static_cast<std::uint32_t>(data.seed);
    std::array<int, Length> values{};
    values[0] = FormatVersion;
    // Fills from the last digit back, as the remainder yields the lowest digit first. Stopping at
    // 1 spares the version and keeps the unsigned counter from wrapping.
    for (std::size_t i = PayloadLength; i >= 1; --i) {
        values[i] = static_cast<int>(payload % Base);
        payload /= Base;
    }
    values[Length - 1] = CheckValue(values);
    std::string code;
    for (const int value : values) code.push_back(Alphabet[static_cast<std::size_t>(value)]);
    return code;
}

LevelCode::Decoded LevelCode::Decode(std::string_view text) {
    const std::string_view code = Trimmed(text);
    if (code.size() != Length)
        return Refused(
            fmt::format("a level code has {} letters and digits, this one has {}", Length, code.size()));
    std::array<int, Length> values{};
    for (std::size_t i = 0; i < Length; ++i) {
        const auto value = SymbolValue(code[i]);
        if (!value) {
            const unsigned char symbol = static_cast<unsigned char>(code[i]);
            // A byte that cannot be printed, such as part of a multi-byte character, is shown in
            // hex. The position counts from 1 within the trimmed code.
            const std::string shown =
                std::isprint(symbol) ? fmt::format("'{}'", code[i]) : fmt::format("byte {:#04x}", symbol);
            return Refused(fmt::format("{} at position {} is not a symbol of level codes", shown, i + 1));
        }
        values[i] = *value;
    }
    if (WeightedSum(values, Length) != 0)
        return Refused("the code is mistyped: its check character does not match the others");
    if (values[0] != FormatVersion)
        return Refused(fmt::format("the code is of format {}, and this game reads format {} only", values[0],
                                   FormatVersion));
    std::uint64_t payload = 0;
    for (std::size_t i = 1; i <= PayloadLength; ++i)
        payload = payload * Base + static_cast<std::uint64_t>(values[i]);
    // Nine digits can hold more than the span. Past this test the list part below can only be 0 or
    // 1.
    if (payload >= PayloadSpan) return Refused("the code names no board");
    LevelCodeData data;
    // Turns the low 32 bits back into a signed seed: 4294967295 becomes -1.
    data.seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(payload % SeedSpan));
    payload /= SeedSpan;
    data.difficultyIndex = static_cast<std::int32_t>(payload % ItemSpan);
    data.list = payload / ItemSpan == 0 ? LevelCodeData::List::main : LevelCodeData::List::daily;
    return {data, {}};
}

}  // namespace Velmo::Common::LevelDesign
