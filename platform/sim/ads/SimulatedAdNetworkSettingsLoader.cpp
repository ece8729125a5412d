/*
 * Turns a JSON file and a set of environment variables into checked settings, field by field. One
 * table ties each JSON key to its variable and to a reader and setter, and both sources run
 * through it, so they obey the same ranges. Load reads the file and hands its text to Parse, which
 * applies the file first and the variables second, so a valid variable wins. A refused value
 * leaves the setting as it was and adds a line to the errors instead of stopping the load.
 */
#include "platform/sim/ads/SimulatedAdNetworkSettingsLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace Velmo::Platform {

namespace {

using Settings = SimulatedAdNetworkSettings;
using nlohmann::json;

// A value read from JSON or from a variable's text; nothing when it cannot be read or is out of range.
template <typename T>
using Reader = std::function<std::optional<T>(const json&)>;

std::optional<double> Share(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double share = value.get<double>();
    // Written so that NaN ("nan" in a variable) falls outside as well.
    if (!(share >= 0.0 && share <= 1.0)) return std::nullopt;
    return share;
}

// Whole numbers only: 1500 passes, while 1500.0 is a floating-point value in JSON and is refused.
// An unsigned number too large for int64 turns negative in the conversion, so the lower bound
// refuses it too.
std::optional<std::int64_t> Milliseconds(const json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto ms = value.get<std::int64_t>();
    // A day is far past any load or video; more is a typo that would hang the game.
    if (ms < 0 || ms > 86'400'000) return std::nullopt;
    return ms;
}

// All or nothing: one empty or non-text item refuses the whole list, so a list is never stored in
// part. An empty list is refused as well, which keeps at least one name in the setting.
std::optional<std::vector<std::string>> Names(const json& value) {
    if (!value.is_array() || value.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& item : value) {
        if (!item.is_string() || item.get<std::string>().empty()) return std::nullopt;
        names.push_back(item.get<std::string>());
    }
    return names;
}

std::optional<std::string> Code(const json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<double> BannerFraction(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double fraction = value.get<double>();
    if (!(fraction > 0.0 && fraction <= 0.5)) return std::nullopt;
    return fraction;
}

std::optional<std::uint64_t> Seed(const json& value) {
    if (!value.is_number_unsigned()) return std::nullopt;
    return value.get<std::uint64_t>();
}

// A variable's text as the JSON value it stands for: a number, or a comma-separated list of names.
json FromVariable(const std::string& text, bool isList) {
    // Items are split at commas and kept as they are, spaces included: "A,B" gives two names,
    // "A,,B" has an empty one that Names refuses. Empty text gives an empty array, which Names
    // refuses too.
    if (isList) {
        json list = json::array();
        std::stringstream stream(text);
        for (std::string item; std::getline(stream, item, ',');) list.push_back(item);
        return list;
    }
    // Digits alone must become an unsigned integer, because Milliseconds and Seed refuse
    // floating-point values: "1500" has to arrive as 1500, not 1500.0. Digits that overflow 64
    // bits stay text, which the number readers then refuse.
    if (text.find_first_not_of("0123456789") == std::string::npos && !text.empty()) {
        std::uint64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc{} && end == text.data() + text.size()) return whole;
        return text;
    }
    // Reached by text such as "0.9", "-5" or "NO_FILL". It counts as a number only when the parser
    // uses every character, so "0.9x" stays text and a number reader refuses it.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size()) return number;
    return text;
}

// One setting: its key in the file, its variable, and how a value is checked and stored. isList
// matters only for variables, where plain text doesn't show whether it is a list; it must be true
// for fields read by Names.
struct Field {
    const char* key;
    const char* variable;
    bool isList;
    // Stores the value when it is valid; false otherwise.
    std::function<bool(Settings&, const json&)> apply;
};

// Joins a reader and a setter into one function, which lets fields of different types share a
// table. The setter runs only on a value the reader accepted, so a refusal leaves the settings
// untouched.
template <typename T, typename Store>
std::function<bool(Settings&, const json&)> Apply(Reader<T> read, Store store) {
    return [read = std::move(read), store = std::move(store)](Settings& settings, const json& value) {
        const auto parsed = read(value);
        if (parsed) store(settings, *parsed);
        return parsed.has_value();
    };
}

// Built once, on first use, and shared by both sources. A new setting needs just one row here to
// be read from the file and from its variable.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields{
        {"fillRate", "VELMO_ADS_FILL_RATE", false,
         Apply<double>(Share, [](Settings& s, double v) { s.fillRate = v; })},
        {"loadLatencyMs", "VELMO_ADS_LOAD_LATENCY_MS", false,
         Apply<std::int64_t>(
             Milliseconds,
             [](Settings& s, std::int64_t v) { s.loadLatency = std::chrono::milliseconds(v); })},
        {"errorRate", "VELMO_ADS_ERROR_RATE", false,
         Apply<double>(Share, [](Settings& s, double v) { s.errorRate = v; })},
        {"errorCodes", "VELMO_ADS_ERROR_CODES", true,
         Apply<std::vector<std::string>>(
             Names, [](Settings& s, std::vector<std::string> v) { s.errorCodes = std::move(v); })},
        {"noFillCode", "VELMO_ADS_NO_FILL_CODE", false,
         Apply<std::string>(Code, [](Settings& s, std::string v) { s.noFillCode = std::move(v); })},
        {"videoLengthMs", "VELMO_ADS_VIDEO_LENGTH_MS", false,
         Apply<std::int64_t>(
             Milliseconds,
             [](Settings& s, std::int64_t v) { s.videoLength = std::chrono::milliseconds(v); })},
        {"bannerHeightFraction", "VELMO_ADS_BANNER_HEIGHT_FRACTION", false,
         Apply<double>(BannerFraction, [](Settings& s, double v) { s.bannerHeightFraction = v; })},
        {"networks", "VELMO_ADS_NETWORKS", true,
         Apply<std::vector<std::string>>(
             Names, [](Settings& s, std::vector<std::string> v) { s.networks = std::move(v); })},
        {"seed", "VELMO_ADS_SEED", false,
         Apply<std::uint64_t>(Seed, [](Settings& s, std::uint64_t v) { s.seed = v; })},
    };
    return fields;
}

// A missing key is skipped silently, but a key that is present with null counts as a value and is
// reported as refused. The document must be an object, which Parse checks first.
void ApplyFile(const json& document, const std::string& origin,
               SimulatedAdNetworkSettingsLoader::Result& result) {
    for (const auto& field : Fields()) {
        if (!document.contains(field.key)) continue;
        if (!field.apply(result.settings, document[field.key]))
            result.errors.push_back(
                fmt::format("{}: \"{}\" is not valid, the default is kept", origin, field.key));
    }
}

// Has to run after ApplyFile, since it overwrites what is already in the settings. With fillRate
// 0.5 in the file, a variable of "0.8" gives 0.8, and "1.5" is out of range and leaves 0.5.
void ApplyEnvironment(const Common::ApplicationConfigLoader::Environment& environment,
                      SimulatedAdNetworkSettingsLoader::Result& result) {
    for (const auto& field : Fields()) {
        const auto text = environment(field.variable);
        if (!text) continue;
        if (!field.apply(result.settings, FromVariable(*text, field.isList)))
            result.errors.push_back(
                fmt::format("{} is not valid, the value from the file is kept", field.variable));
    }
}

}  // namespace

SimulatedAdNetworkSettingsLoader::Result SimulatedAdNetworkSettingsLoader::Load(
    const std::filesystem::path& file, const Common::ApplicationConfigLoader::Environment& environment) {
    std::ifstream stream(file);
    if (!stream) {
        // An empty object stands in for the file, so the variables still apply over the defaults.
        // The message about the file goes in front of any about variables.
        Result result = Parse("{}", file.string(), environment);
        result.errors.insert(result.errors.begin(),
                             fmt::format("{} cannot be read, the defaults are used", file.string()));
        return result;
    }
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string(), environment);
}

SimulatedAdNetworkSettingsLoader::Result SimulatedAdNetworkSettingsLoader::Parse(
    const std::string& text, const std::string& origin,
    const Common::ApplicationConfigLoader::Environment& environment) {
    Result result;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // Broken JSON and valid JSON of another kind, such as an array, therefore take the same path
    // below, and the variables are still applied.
    const json document = json::parse(text, nullptr, false);
    if (document.is_object())
        ApplyFile(document, origin, result);
    else
        result.errors.push_back(fmt::format("{} is not a JSON object, the defaults are used", origin));
    ApplyEnvironment(environment, result);
    return result;
}

}  // namespace Velmo::Platform
