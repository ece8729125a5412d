/*
 * Turns telemetry parameters and events into text. Build picks the string, integer or double
 * alternative by overload, and ToJson later visits it to append one key-value pair. An event joins
 * its pairs through that same call, so single parameters and whole events read alike.
 */
#include "core/services/TelemetryEvent.h"

#include <fmt/format.h>

#include <cmath>

namespace Telemetry::Analytics {

const std::string& TelemetryParameter::Key() const {
    // The explicit return type matters: with a deduced one the lambda would return a copy, and the
    // caller's reference would dangle.
    return std::visit([](const auto& p) -> const std::string& { return p._key; }, _parameter);
}

std::string TelemetryParameter::ToJsonString() const {
    std::string text;
    ToJson(text);
    return text;
}

void TelemetryParameter::ToJson(std::string& text) const {
    std::visit(
        [&text](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            // The last branch takes every remaining alternative as a double, so a new parameter
            // type needs its own branch.
            if constexpr (std::is_same_v<P, StringTelemetryParameter>)
                fmt::format_to(std::back_inserter(text), "\"{}\":\"{}\"", p._key, p._value);
            else if constexpr (std::is_same_v<P, LongTelemetryParameter>)
                fmt::format_to(std::back_inserter(text), "\"{}\":{}", p._key, p._value);
            else
                fmt::format_to(std::back_inserter(text), "\"{}\":{}", p._key,
                               FormatTelemetryDouble(p._value));
        },
        _parameter);
}

TelemetryParameter TelemetryParameterBuilder::Build(std::string_view key, std::string_view value) {
    return StringTelemetryParameter{std::string(key), std::string(value)};
}

TelemetryParameter TelemetryParameterBuilder::Build(std::string_view key, std::int64_t value) {
    return LongTelemetryParameter{std::string(key), value};
}

TelemetryParameter TelemetryParameterBuilder::Build(std::string_view key, double value) {
    return DoubleTelemetryParameter{std::string(key), value};
}

std::string FormatTelemetryDouble(double value) {
    // Handled first because these have no decimal point for the trimming below to find.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string text = fmt::format("{:.16f}", value);
    const auto point = text.find('.');
    // Trims trailing zeros but keeps one decimal: 2.5 gives "2.5", 2 gives "2.0", and 1e-17 rounds
    // to "0.0".
    std::size_t end = text.size();
    while (end > point + 2 && text[end - 1] == '0') --end;
    text.resize(end);
    return text;
}

std::string TelemetryEvent::JoinedParameters(std::string_view separator) const {
    std::string text;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += separator;
        parameters[i].ToJson(text);
    }
    return text;
}

std::string TelemetryEvent::ToString() const {
    // Doubled braces print as single ones, for example: start { "level":3 }
    return fmt::format("{} {{ {} }}", name, JoinedParameters(", "));
}

}  // namespace Telemetry::Analytics
