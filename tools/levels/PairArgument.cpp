/*
 * Splits an option's text at a separator and reads both sides as strict 32-bit integers. Require
 * builds on Parse and turns its nullopt into a usage error.
 */
#include "tools/levels/PairArgument.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the whole text must have been
    // consumed: "-5" passes, while "5a", " 5", "+5" and values beyond 32 bits fail.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<IntPair> PairArgument::Parse(std::string_view text, char separator) {
    // Only the first separator splits, so "5x6x7" leaves "6x7" as the second number and is
    // refused.
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto x = ParseInt(text.substr(0, at));
    const auto y = ParseInt(text.substr(at + 1));
    if (!x || !y) return std::nullopt;
    return IntPair{*x, *y};
}

IntPair PairArgument::Require(const std::string& option, std::string_view text, char separator,
                              std::string_view example) {
    const auto pair = Parse(text, separator);
    if (!pair) {
        throw CLI::ValidationError(
            option, fmt::format("wants two whole numbers joined by '{}' (e.g. {}), got '{}'", separator,
                                example, text));
    }
    return *pair;
}
