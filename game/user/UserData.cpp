/*
 * Turns the player record into JSON and back, and lifts records of older versions to the current
 * one. Reading is strict about types and ranges but lenient about absence: a missing member keeps
 * its zero or empty default. Loading an old record therefore takes two steps, from_json and then
 * VersionUpdate, because a default is not always the starting value: an absent dailyPuzzleDone
 * reads as 0 but has to start at -1.
 */
#include "game/user/UserData.h"

#include "core/storage/JsonText.h"

#include <fmt/format.h>

#include <limits>

namespace Velmo::Common::User {

namespace {

// Leaves `field` as it is when the member is absent. A number written with a fraction, even 3.0,
// does not count as an integer and throws.
template <typename Int>
void ReadInteger(const nlohmann::json& json, const char* name, Int& field) {
    const auto member = json.find(name);
    if (member == json.end()) return;
    if (!member->is_number_integer())
        throw RecordFormatError(
            fmt::format("member \"{}\" is {} instead of an integer", name, member->type_name()));
    constexpr auto min = std::numeric_limits<Int>::min();
    constexpr auto max = std::numeric_limits<Int>::max();
    // The JSON library holds parsed numbers without a minus sign as unsigned, so they are compared
    // as unsigned: 18446744073709551615 taken as a signed 64-bit value would turn into -1 and
    // pass.
    const bool inRange =
        member->is_number_unsigned()
            ? member->template get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
            : member->template get<std::int64_t>() >= min && member->template get<std::int64_t>() <= max;
    if (!inRange)
        throw RecordFormatError(fmt::format("member \"{}\" = {} is out of range", name, member->dump()));
    field = static_cast<Int>(member->template get<std::int64_t>());
}

void ReadText(const nlohmann::json& json, const char* name, std::string& field) {
    const auto member = json.find(name);
    if (member == json.end()) return;
    if (!member->is_string())
        throw RecordFormatError(
            fmt::format("member \"{}\" is {} instead of a text", name, member->type_name()));
    field = member->get<std::string>();
}

}  // namespace

void UserData::InitDailyPuzzle() {
    dailyPuzzleDone = -1;
    dailyPuzzleId = 0;
    dailyPuzzleHintUsed = 0;
}

// A version 1 record loses its hint count and gets the daily-puzzle starting values, a version 2
// record gets only the latter, and a version 3 record returns false untouched.
bool UserData::VersionUpdate() {
    if (version == CurrentVersion) return false;
    if (version <= LastNoDailyPuzzleVersion) {
        InitDailyPuzzle();
        if (version == 1) hintUsed = 0;
    }
    version = CurrentVersion;
    return true;
}

// The names must match those in from_json: a name changed on one side only would read as absent,
// silently giving zero.
void to_json(nlohmann::json& json, const UserData& data) {
    json = nlohmann::json{{"guid", data.guid},
                          {"version", data.version},
                          {"progression", data.progression},
                          {"credits", data.credits},
                          {"language", data.language},
                          {"hintUsed", data.hintUsed},
                          {"dailyPuzzleDone", data.dailyPuzzleDone},
                          {"dailyPuzzleId", data.dailyPuzzleId},
                          {"dailyPuzzleHintUsed", data.dailyPuzzleHintUsed}};
}

void from_json(const nlohmann::json& json, UserData& data) {
    if (!json.is_object())
        throw RecordFormatError(fmt::format("the record is {} instead of an object", json.type_name()));
    // Filled aside and moved over at the end, so a throw from any member leaves `data` unchanged.
    UserData read;
    ReadText(json, "guid", read.guid);
    ReadInteger(json, "version", read.version);
    ReadInteger(json, "progression", read.progression);
    ReadInteger(json, "credits", read.credits);
    ReadText(json, "language", read.language);
    ReadInteger(json, "hintUsed", read.hintUsed);
    ReadInteger(json, "dailyPuzzleDone", read.dailyPuzzleDone);
    ReadInteger(json, "dailyPuzzleId", read.dailyPuzzleId);
    ReadInteger(json, "dailyPuzzleHintUsed", read.dailyPuzzleHintUsed);
    data = std::move(read);
}

}  // namespace Velmo::Common::User
