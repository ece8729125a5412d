// One named value of an analytics event: text, 64-bit integer or double, each with the JSON form
// the service and the logging bridge write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Telemetry::Analytics {

struct StringTelemetryParameter {
    std::string _key;
    std::string _value;
    bool operator==(const StringTelemetryParameter&) const = default;
};

struct LongTelemetryParameter {
    std::string _key;
    std::int64_t _value = 0;
    bool operator==(const LongTelemetryParameter&) const = default;
};

struct DoubleTelemetryParameter {
    std::string _key;
    double _value = 0;
    bool operator==(const DoubleTelemetryParameter&) const = default;
};

class TelemetryParameter {
public:
    using Value = std::variant<StringTelemetryParameter, LongTelemetryParameter, DoubleTelemetryParameter>;

    TelemetryParameter(StringTelemetryParameter p) : _parameter(std::move(p)) {}
    TelemetryParameter(LongTelemetryParameter p) : _parameter(std::move(p)) {}
    TelemetryParameter(DoubleTelemetryParameter p) : _parameter(std::move(p)) {}

    const std::string& Key() const;
    const Value& Typed() const { return _parameter; }
    // "key":"text" / "key":12 / "key":1.5; neither key nor text is escaped, as the bridges expect.
    std::string ToJsonString() const;
    void ToJson(std::string& text) const;

    bool operator==(const TelemetryParameter&) const = default;

private:
    Value _parameter;
};

// The parameter type that matches the value's type.
struct TelemetryParameterBuilder {
    static TelemetryParameter Build(std::string_view key, std::string_view value);
    static TelemetryParameter Build(std::string_view key, const char* value) {
        return Build(key, std::string_view(value));
    }
    static TelemetryParameter Build(std::string_view key, std::int64_t value);
    static TelemetryParameter Build(std::string_view key, std::int32_t value) {
        return Build(key, static_cast<std::int64_t>(value));
    }
    static TelemetryParameter Build(std::string_view key, double value);
};

// "0.0###############": at least one and at most sixteen decimals.
std::string FormatTelemetryDouble(double value);

}  // namespace Telemetry::Analytics
