/*
 * Turns a telemetry event into a flat record, and a record into one line of JSON and back. The
 * tick count becomes text while the record is built, so writing and reading carry the time as a
 * plain string and don't check its form.
 */
#include "game/analytics/AnalyticsRecord.h"

#include "game/user/Ticks.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Velmo::Common::Analytics {

AnalyticsRecord AnalyticsRecord::Of(const Telemetry::Analytics::TelemetryEvent& event, std::int64_t utcTicks,
                                    const std::map<std::string, std::string>& userProperties,
                                    const std::string& userId) {
    AnalyticsRecord record;
    record.time = IsoTime(utcTicks);
    record.name = event.name;
    // A key that occurs twice keeps its last value.
    for (const auto& parameter : event.parameters)
        std::visit([&record](const auto& p) { record.parameters[p._key] = p._value; }, parameter.Typed());
    record.userProperties = userProperties;
    record.userId = userId;
    return record;
}

std::string AnalyticsRecord::ToJsonLine() const {
    nlohmann::ordered_json json;
    if (seq != 0) json["seq"] = seq;
    json["time"] = time;
    json["name"] = name;
    json["parameters"] = parameters;
    json["user_properties"] = userProperties;
    json["user_id"] = userId;
    // Line breaks inside strings come out escaped, so the result stays one line; invalid UTF-8 is
    // replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AnalyticsRecord> AnalyticsRecord::FromJsonLine(const std::string& line) {
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    // A missing time, name or parameters throws here, as does a member of the wrong type, even an
    // optional one; an absent optional member takes its default.
    try {
        AnalyticsRecord record;
        record.seq = json.value("seq", std::uint64_t{0});
        record.time = json.at("time").get<std::string>();
        record.name = json.at("name").get<std::string>();
        record.parameters = json.at("parameters");
        if (!record.parameters.is_object()) return std::nullopt;
        record.userProperties = json.value("user_properties", std::map<std::string, std::string>{});
        record.userId = json.value("user_id", std::string{});
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string AnalyticsRecord::IsoTime(std::int64_t utcTicks) {
    const auto time = Common::Ticks::ToTimePoint(utcTicks);
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(time);
    // The remainder keeps the sign of the count, so times before 1970 need 1000 added: -1 ms gives
    // 999, matching the seconds floored to 23:59:59.
    const auto ms = millis.time_since_epoch().count() % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", std::chrono::floor<std::chrono::seconds>(time),
                       ms < 0 ? ms + 1000 : ms);
}

}  // namespace Velmo::Common::Analytics
