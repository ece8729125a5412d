/*
 * Turns configuration text into typed values without reporting errors. Booleans and numbers are
 * trimmed first, and numbers must use up the whole remaining text; bytes are copied as they are,
 * spaces included.
 */
#include "game/config/TelemetryValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace Telemetry::RemoteConfig {

namespace {

std::string_view Trimmed(std::string_view text) {
    // The cast is needed because std::isspace is undefined for negative char values, which
    // non-ASCII bytes can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class Number>
Number Parse(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects partial and out-of-range numbers alike: " 42 " gives 42, but "42px" gives 0. A
    // leading plus sign is not accepted by from_chars, so "+5" also gives 0.
    if (error != std::errc{} || end != text.data() + text.size()) return Number{};
    return value;
}

}  // namespace

bool TelemetryValue::ToBool(std::string_view text) {
    // Trimming and lowering come before the lookup, so " Yes " matches "yes"; a text outside the
    // list, such as "2", is false.
    std::string lower(Trimmed(text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    return std::find(truths.begin(), truths.end(), lower) != truths.end();
}

std::int64_t TelemetryValue::ToLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

double TelemetryValue::ToDouble(std::string_view text) {
    const double value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned into 0.0 here.
    return std::isfinite(value) ? value : 0.0;
}

std::vector<std::uint8_t> TelemetryValue::ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace Telemetry::RemoteConfig
