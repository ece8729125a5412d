/*
 * Builds CLI11 validators whose function returns an empty string to accept a value and a message
 * to reject it. Messages start with "wants" and end with the text from Got, the form
 * CommandLineConvention::Message looks for when it joins the flag's name to them.
 */
#include "core/cli/ValueChecks.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace Velmo::Common::Cli {

namespace {

std::string Got(const std::string& value) {
    std::string shown = value;
    // Replacing line breaks also keeps the message on one line, which the "wants .*" pattern in
    // Message needs to match. Bytes from 0x80 up stay, so UTF-8 text survives.
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return fmt::format(", got '{}'", shown);
}

}  // namespace

CLI::Validator ValueChecks::WholeNumber(std::int64_t min, std::int64_t max, const std::string& unit) {
    const std::string suffix = unit.empty() ? std::string() : " " + unit;
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The whole text must be digits with an optional minus: "12x" stops at the x and fails
            // here. A number too big for 64 bits is read to its end and gets the range message
            // below.
            if (value.empty() || error == std::errc::invalid_argument || end != value.data() + value.size())
                return "wants a whole number" + (unit.empty() ? std::string() : " of " + unit) + Got(value);
            if (error == std::errc::result_out_of_range || number < min || number > max)
                return fmt::format("wants {} to {}{}", min, max, suffix) + Got(value);
            return {};
        },
        // A seed takes any whole number: its bounds would only clutter --help.
        min <= INT32_MIN ? std::string() : fmt::format("in [{} - {}]", min, max));
}

CLI::Validator ValueChecks::OneOf(const std::vector<std::string>& values) {
    std::string choices;
    // Three values read "a, b or c".
    for (std::size_t i = 0; i < values.size(); ++i)
        choices += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + values[i];
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            for (const auto& allowed : values)
                if (value == allowed) return {};
            return "wants " + choices + Got(value);
        },
        "{" + choices + "}");
}

CLI::Validator ValueChecks::Satisfies(const std::string& description,
                                      std::function<std::string(const std::string&)> problem) {
    return CLI::Validator(
        [problem = std::move(problem)](std::string& value) -> std::string {
            const std::string wanted = problem(value);
            // Got is added only to a rejection, since any text at all would count as an error.
            return wanted.empty() ? wanted : wanted + Got(value);
        },
        description);
}

}  // namespace Velmo::Common::Cli
