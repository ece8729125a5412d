// Checks of option values that say what the option wants and what it got ("wants a whole
// number of levels, got 'abc'"), so a usage error names the flag and the fix in one line.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Velmo::Common::Cli {

class ValueChecks {
public:
    // A whole number from min to max; `unit` names what it counts ("levels"), or is empty.
    static CLI::Validator WholeNumber(std::int64_t min, std::int64_t max, const std::string& unit = {});
    static CLI::Validator OneOf(const std::vector<std::string>& values);
    // `problem` returns what the option wants when the value will not do ("wants WIDTHxHEIGHT
    // ..."), empty when it will; the check adds ", got '<value>'".
    static CLI::Validator Satisfies(const std::string& description,
                                    std::function<std::string(const std::string&)> problem);
};

}  // namespace Velmo::Common::Cli
