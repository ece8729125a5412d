/*
 * Turns a fetched JSON body into a flat map from key to text. Strings are taken as they are, while
 * objects and arrays are written back as JSON text once their depth is checked. Other members are
 * skipped and summed up in a single warning.
 */
#include "platform/sim/remoteconfig/FetchedValues.h"

#include "engine/log/Log.h"
#include "game/config/ConfigReader.h"

#include <chrono>
#include <utility>
#include <vector>

namespace Telemetry::RemoteConfig::Desktop {

namespace {

// Keys come from the fetched body, so this caps what one of them can add to the log.
constexpr std::size_t LoggedKeyLength = 64;
// Writing a value back as text recurses once per level, so a deeper value could exhaust the stack.
constexpr std::size_t MaxValueDepth = 32;

// Walks the value with its own list instead of recursion, so the check itself cannot exhaust the
// stack. The value is level 1 and leaves count: [[1]] needs a maxDepth of 3.
bool NestedWithin(const ConfigJson& value, std::size_t maxDepth) {
    std::vector<std::pair<const ConfigJson*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth) return false;
        if (node->is_structured()) {
            for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
        }
    }
    return true;
}

}  // namespace

std::optional<TelemetryDefaults> FetchedValues::ParseBody(std::string_view body, std::string& error) {
    const auto json = ConfigJson::parse(body.begin(), body.end(), nullptr, false);
    if (!json.is_object()) {
        error = json.is_discarded() ? "body is not valid JSON" : "body is not a JSON object";
        return std::nullopt;
    }
    TelemetryDefaults values;
    std::size_t ignored = 0;
    std::string firstIgnored;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_structured() && NestedWithin(value, MaxValueDepth)) {
            // Too deep a value fails the condition above and is counted as ignored, like a number
            // or null.
            values.emplace(key, ConfigText(value));
        } else if (ignored++ == 0) {
            firstIgnored = key.substr(0, LoggedKeyLength);
        }
    }
    if (ignored > 0)
        Velmo::Engine::Log::Warning(
            "Remote config ignored {0} fetched values that are not texts (first: {1})", ignored,
            firstIgnored);
    return values;
}

std::int64_t FetchedValues::Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

}  // namespace Telemetry::RemoteConfig::Desktop
