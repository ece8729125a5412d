/*
 * Converts single JSON values with strict type and range checks, and keeps the failure state of a
 * record being read. The ReadConfigValue overloads write the field only on success; on failure
 * their message goes through Fail, after which further reads are skipped and Finish returns
 * nullopt.
 */
#include "game/config/ConfigReader.h"

#include <cmath>
#include <limits>

bool ReadConfigValue(const ConfigJson& json, std::int32_t& out, std::string& error) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values. 3000000000 exceeds
    // the maximum of 2147483647 and falls through to the error, as does 1.0, which is stored as a
    // float.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) {
            out = static_cast<std::int32_t>(value);
            return true;
        }
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) {
            out = static_cast<std::int32_t>(value);
            return true;
        }
    }
    error = "expected a 32-bit integer";
    return false;
}

bool ReadConfigValue(const ConfigJson& json, bool& out, std::string& error) {
    if (!json.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = json.get<bool>();
    return true;
}

bool ReadConfigValue(const ConfigJson& json, float& out, std::string& error) {
    if (json.is_number()) {
        const auto value = json.get<double>();
        // The range is checked as a double, before narrowing: 1e39 is finite here but does not fit
        // a float.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) {
            out = static_cast<float>(value);
            return true;
        }
    }
    error = "expected a number";
    return false;
}

bool ReadConfigValue(const ConfigJson& json, std::string& out, std::string& error) {
    if (!json.is_string()) {
        error = "expected a text";
        return false;
    }
    out = json.get<std::string>();
    return true;
}

ConfigReader::ConfigReader(const ConfigJson& object, std::string& error) : _object(object), _error(error) {
    if (!_object.is_object()) {
        // No key is known here; when the record is nested, the outer reader adds one.
        _error = "expected an object";
        _failed = true;
    }
}

void ConfigReader::Fail(std::string_view key, const std::string& error) {
    _error = std::string(key) + ": " + error;
    _failed = true;
}

std::string ConfigText(const ConfigJson& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
