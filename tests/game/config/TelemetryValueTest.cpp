/*
 * Pins how TelemetryValue converts text: what does not read as the wanted type gives false or zero
 * instead of an error.
 */
#include "game/config/TelemetryValue.h"

#include <gtest/gtest.h>

using Telemetry::RemoteConfig::TelemetryValue;

TEST(TelemetryValue, TextsReadAsTheirTypeOrAsZero) {
    for (const char* truth : {"1", "true", "TRUE", "t", "yes", "Y", "on", " true "})
        EXPECT_TRUE(TelemetryValue::ToBool(truth)) << truth;
    for (const char* falsity : {"", "0", "false", "no", "off", "2", "truthy"})
        EXPECT_FALSE(TelemetryValue::ToBool(falsity)) << falsity;

    // The largest 64-bit value is accepted, while one more gives 0 and is not clamped; 12.5 is
    // refused, not cut to 12.
    const std::pair<const char*, std::int64_t> longs[] = {
        {"42", 42}, {" -7 ", -7}, {"9223372036854775807", INT64_MAX}, {"9223372036854775808", 0}, {"12.5", 0},
        {"", 0},    {"x1", 0}};
    for (const auto& [text, value] : longs) EXPECT_EQ(TelemetryValue::ToLong(text), value) << text;

    const std::pair<const char*, double> doubles[] = {{"2.5", 2.5}, {"-1e3", -1000.0}, {"inf", 0.0},
                                                      {"nan", 0.0}, {"1e400", 0.0},    {"2.5x", 0.0}};
    for (const auto& [text, value] : doubles) EXPECT_EQ(TelemetryValue::ToDouble(text), value) << text;

    // The literal is split because "\x01A" would read the A as a further hex digit and give one
    // byte.
    EXPECT_EQ(TelemetryValue::ToBytes("\x01"
                                      "A"),
              (std::vector<std::uint8_t>{1, 65}));
}
