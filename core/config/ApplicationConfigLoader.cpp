/*
 * Builds the configuration in layers: the field defaults, then the asset file, an optional user
 * file and the environment, each overwriting only the fields it sets. Files and variables share
 * one path: a field is found in the ApplicationConfig table, its text or JSON is parsed into the
 * field's own type, and the range is checked before the value is stored. A bad single value is
 * logged and skipped, while a file that cannot be read or parsed throws ApplicationConfigError.
 */
#include "core/config/ApplicationConfigLoader.h"

#include "core/config/ApplicationConfigError.h"
#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace Velmo::Common {

namespace {

using nlohmann::json;
using Velmo::Engine::Log;
namespace fs = std::filesystem;

template <typename>
constexpr bool IsSecret = false;
template <typename T>
constexpr bool IsSecret<Secret<T>> = true;

// Strips Secret from a field's type, so the parsers below deal only with the value inside.
template <typename T>
struct Plain {
    using Type = T;
};
template <typename T>
struct Plain<Secret<T>> {
    using Type = T;
};

// These phrases complete the warning "should be ...".
template <typename T>
constexpr std::string_view KindName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    if constexpr (std::is_same_v<T, int>) return "an integer";
    if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
    if constexpr (std::is_same_v<T, std::string>) return "a string";
}

// Other file settings, such as remoteConfigCacheFile, are kept exactly as written.
bool IsPathField(std::string_view name) {
    return name == "defaultRemoteConfig" || name == "devRemoteConfig";
}

template <typename T>
std::optional<T> FromJson(const json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else {
        // This test must precede the signed read: 18446744073709551615 would wrap to -1 there and
        // pass the range check.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max()))
            return std::nullopt;
        if (!value.is_number_integer()) return std::nullopt;
        const auto number = value.get<std::int64_t>();
        // For an int field, 3000000000 fits the 64-bit read but exceeds 2147483647 and is refused.
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(number);
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        // The match is exact, so "TRUE" or "yes" is refused.
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        T number{};
        const auto* end = text.data() + text.size();
        const auto [last, error] = std::from_chars(text.data(), end, number);
        // The whole text must be used: "60fps" parses as 60 but stops at "f" and is refused.
        // Overflow arrives as an error code.
        if (error != std::errc() || last != end) return std::nullopt;
        return number;
    }
}

// Stores a parsed value in the field; returns the kind it expected when the value does not fit.
template <typename Read>
std::optional<std::string_view> Assign(ApplicationConfig& config, const ApplicationConfigField& field,
                                       Read read) {
    return std::visit(
        [&](auto member) -> std::optional<std::string_view> {
            auto& target = config.*member;
            using Value = std::remove_cvref_t<decltype(target)>;
            using T = typename Plain<Value>::Type;
            // The field decides T and `read` supplies the parser for it, so one visitor serves
            // both JSON and environment text.
            auto value = read.template operator()<T>();
            if (!value) return KindName<T>();
            if constexpr (IsSecret<Value>) {
                target = Value(std::move(*value));
            } else {
                target = std::move(*value);
            }
            return std::nullopt;
        },
        field.member);
}

// Names are compared exactly, including case. The pointer leads into the static field table, and
// null means an unknown name.
const ApplicationConfigField* FindField(std::string_view name) {
    const auto& fields = ApplicationConfig::Fields();
    auto found =
        std::find_if(fields.begin(), fields.end(), [name](const auto& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

std::string ReadText(const fs::path& file) {
    auto read = Velmo::Engine::BoundedFileReader::Read(file, ApplicationConfigLoader::MaxFileBytes);
    if (!read.Ok()) throw ApplicationConfigError("Cannot read the application configuration: " + read.error);
    return std::move(read.text);
}

// Only the position of a syntax error is reported: the text around it may be a key.
json ParseObject(const fs::path& file, const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        const auto offset = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        // The search starts before the offset, so an error on a newline belongs to the line it
        // ends.
        const auto lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        const auto column = lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
        throw ApplicationConfigError(fmt::format("{}: not valid JSON (syntax error at line {}, column {})",
                                                 file.string(), line, column));
    } catch (const json::out_of_range&) {
        throw ApplicationConfigError(
            fmt::format("{}: not valid JSON (a number is too large to be read)", file.string()));
    }
    // Valid JSON such as a list or a bare number stops here, because ApplyFile looks members up by
    // name.
    if (!document.is_object())
        throw ApplicationConfigError(
            fmt::format("{}: the configuration must be a JSON object", file.string()));
    return document;
}

// Paths in a file are relative to that file, so the asset folder can move as a whole.
void ResolvePath(ApplicationConfig& config, const ApplicationConfigField& field, const fs::path& file) {
    // std::get throws unless the field is a plain string, so call this only for names that
    // IsPathField accepts.
    auto& path = config.*std::get<std::string ApplicationConfig::*>(field.member);
    // In "/etc/velmo/application.json", "../x/remote.json" becomes "/etc/x/remote.json". An empty
    // path stays empty; joining it would turn "no file" into the folder's path.
    if (!path.empty() && fs::path(path).is_relative())
        path = (file.parent_path() / path).lexically_normal().string();
}

// A member name as the log shows it: a name longer than any field is cut.
std::string Shown(std::string_view name) {
    constexpr std::size_t MaxShown = 64;
    if (name.size() <= MaxShown) return std::string(name);
    return fmt::format("{}... ({} bytes)", name.substr(0, MaxShown), name.size());
}

// A field whose type fits but whose value the game cannot use; empty when it is usable.
std::string_view RangeProblem(const ApplicationConfig& config, std::string_view name) {
    // Like KindName, the text returned completes "should be ...".
    if (name == "startingCredits" && config.startingCredits < 0) return "zero or more";
    return {};
}

// Stores `read`'s value unless it has the wrong type or range; returns what was expected then.
template <typename Read>
std::optional<std::string_view> AssignChecked(ApplicationConfig& config, const ApplicationConfigField& field,
                                              Read read) {
    // Work happens on a copy, since the range can be checked only after parsing. A refused value
    // thus keeps the earlier layer's: with 25 credits in the asset, -5 in the environment leaves
    // 25.
    ApplicationConfig candidate = config;
    if (const auto expected = Assign(candidate, field, read)) return expected;
    if (const auto problem = RangeProblem(candidate, field.name); !problem.empty()) return problem;
    config = std::move(candidate);
    return std::nullopt;
}

void ApplyFile(ApplicationConfig& config, const fs::path& file) {
    const auto document = ParseObject(file, ReadText(file));
    std::size_t unknown = 0;
    for (const auto& item : document.items()) {
        const auto& name = item.key();
        const auto& value = item.value();
        const auto* field = FindField(name);
        if (!field) {
            // Counting goes on past the limit so that the summary after the loop can give the
            // remainder.
            if (++unknown <= ApplicationConfigLoader::MaxUnknownMembersShown)
                Log::Warning("{}: unknown member \"{}\" is ignored", file.string(), Shown(name));
            continue;
        }
        const auto expected =
            AssignChecked(config, *field, [&value]<typename T>() { return FromJson<T>(value); });
        if (expected) {
            // The warning names the member but not its value, which may be a secret.
            Log::Warning("{}: member \"{}\" should be {}; it is ignored", file.string(), name, *expected);
        } else if (IsPathField(name)) {
            // Resolved only when this file supplied the path; after a refused value the field
            // still holds an earlier layer's path, which does not belong to this folder.
            ResolvePath(config, *field, file);
        }
    }
    if (unknown > ApplicationConfigLoader::MaxUnknownMembersShown)
        Log::Warning("{}: {} more unknown members are ignored", file.string(),
                     unknown - ApplicationConfigLoader::MaxUnknownMembersShown);
}

// Returns the names of the variables that were used. An empty variable counts as unset.
std::vector<std::string> ApplyEnvironment(ApplicationConfig& config,
                                          const ApplicationConfigLoader::Environment& environment) {
    std::vector<std::string> used;
    for (const auto& field : ApplicationConfig::Fields()) {
        const auto name = ApplicationConfigLoader::EnvironmentName(field.name);
        const auto text = environment(name);
        // As a result, a variable cannot clear a string that a file has set.
        if (!text || text->empty()) continue;
        const auto expected =
            AssignChecked(config, field, [&text]<typename T>() { return FromText<T>(*text); });
        if (expected) {
            Log::Warning("{} should be {}; it is ignored", name, *expected);
        } else {
            used.push_back(name);
        }
    }
    return used;
}

}  // namespace

// The order sets the priority: with targetFps 30 in the asset and VELMO_TARGET_FPS=120, the result
// is 120.
ApplicationConfig ApplicationConfigLoader::Load(const Sources& sources) {
    ApplicationConfig config;
    // The asset is required, so a missing one throws.
    ApplyFile(config, sources.asset);
    std::vector<std::string> read{sources.asset.string()};
    // A user file given as an empty path is still a given one: the default is not tried, and the
    // next test skips it.
    const auto userFile = sources.userFile ? sources.userFile : DefaultUserFile(sources.environment);
    // Absence is fine, but a user file that exists and is malformed still stops the load.
    if (userFile && !userFile->empty() && fs::exists(*userFile)) {
        ApplyFile(config, *userFile);
        read.push_back(userFile->string());
    }
    const auto variables = ApplyEnvironment(config, sources.environment);
    if (!variables.empty()) read.push_back(fmt::format("environment ({})", fmt::join(variables, ", ")));
    Log::Info("Application configuration read from {}", fmt::join(read, ", "));
    return config;
}

std::optional<fs::path> ApplicationConfigLoader::DefaultUserFile(const Environment& environment) {
    const auto configHome = environment("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is passed over in favour of HOME.
    if (configHome && fs::path(*configHome).is_absolute())
        return fs::path(*configHome) / "velmo" / "application.json";
    const auto home = environment("HOME");
    if (home && !home->empty()) return fs::path(*home) / ".config" / "velmo" / "application.json";
    return std::nullopt;
}

// "targetFps" becomes "VELMO_TARGET_FPS" and "info1" becomes "VELMO_INFO1". Each capital gets its
// own underscore, so renaming a field also renames its variable.
std::string ApplicationConfigLoader::EnvironmentName(std::string_view field) {
    std::string name = "VELMO_";
    for (const char c : field) {
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

ApplicationConfigLoader::Environment ApplicationConfigLoader::SystemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        // getenv returns null for an unset variable, which must not reach std::string. The text is
        // copied because later changes to the environment may invalidate the pointer.
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

}  // namespace Velmo::Common
