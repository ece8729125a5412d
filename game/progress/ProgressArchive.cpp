/*
 * Turns the travelling keys of a settings store into checksummed JSON text, and puts such text
 * back into a store. Export finds the type of each value and wraps it in an object whose one
 * member is named after that type. Check needs no store: it stops at the first problem, going from
 * cheap tests of the raw text to the counts in the player record, and collects the values in a
 * table. Import writes only what Check accepted, after keeping an Export of the present state. The
 * player record lies under the identifier that the Guid key holds, so that identifier is read
 * before the keys are walked.
 */
#include "game/progress/ProgressArchive.h"

#include "core/storage/Base64.h"
#include "core/storage/JsonText.h"
#include "game/storage/PersistedKeys.h"
#include "game/storage/ProgressKeys.h"
#include "game/user/UserData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Velmo::Common {

namespace {

using Json = nlohmann::json;

// The JSON object keeps its keys sorted, so this one-line form does not depend on the spacing or
// key order of the file: indented text gives the same check after parsing.
std::string CheckSum(const Json& keys) {
    return ProgressArchive::CheckOf(keys.dump());
}

// Building the JSON string does not look at its bytes; dump is what throws on text that is not
// valid UTF-8.
bool IsUtf8Text(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// A player identifier is what a new record gets (a UUID) or a name like it: never a key of the
// game, so a record cannot overwrite another value.
bool IsPlayerIdentifier(std::string_view id) {
    if (id.empty() || id.size() > 64 || ProgressKeys::Travels(id)) return false;
    for (const char c : id) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && c != '-' && c != '_') return false;
    }
    return true;
}

// The member name carries the type, which ReadValue goes by. Text that is not UTF-8 would make the
// dump of the whole file throw, so it goes out as Base64.
Json ValueJson(const Engine::SettingsValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return {{"int", *number}};
    if (const auto* real = std::get_if<float>(&value)) return {{"float", *real}};
    const auto& text = std::get<std::string>(value);
    if (IsUtf8Text(text)) return {{"text", text}};
    return {{"bytes", Base64::EncodeTo64(text)}};
}

// On failure `error` holds only the end of a sentence, which Check puts after the name of the key.
std::optional<Engine::SettingsValue> ReadValue(const Json& json, std::string& error) {
    if (!json.is_object() || json.size() != 1) {
        error = "is not an object with one of int, float, text or bytes";
        return std::nullopt;
    }
    // The iterator, not a structured binding of items(): that would name a proxy gone at the ';'.
    const auto entry = json.begin();
    const std::string type = entry.key();
    const Json& value = entry.value();
    // Read as signed, 18446744073709551615 would become -1 and pass both limits, so the unsigned
    // test comes first. 2147483648 is refused, -2147483648 is taken.
    if (type == "int") {
        // An unsigned value above the signed range would read back wrapped.
        if (value.is_number_integer() &&
            !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) &&
            value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max())
            return value.get<int>();
        error = "int is not a 32-bit integer";
    } else if (type == "float") {
        // The range is tested before the cast, because converting a double beyond the range of
        // float is undefined: 1e39 is refused. Whole numbers are taken too, so 2 reads as 2.0.
        if (value.is_number() && std::isfinite(value.get<double>()) &&
            std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            return static_cast<float>(value.get<double>());
        error = "float is not a finite number";
    } else if (type == "text") {
        if (value.is_string()) return value.get<std::string>();
        error = "text is not a string";
    } else if (type == "bytes") {
        if (value.is_string()) {
            // A failed decode falls through to the error below.
            if (auto bytes = Base64::DecodeFrom64(value.get<std::string>())) return std::move(*bytes);
        }
        error = "bytes is not Base64";
    } else {
        error = fmt::format("has the unknown type \"{}\"", type);
    }
    return std::nullopt;
}

// How deep arrays and objects nest, counted without parsing (brackets inside strings do not count).
int NestingDepth(std::string_view text) {
    // This only has to bound well-formed text: a stray closing bracket can take the depth below
    // zero, but the parser refuses such text afterwards. An object holding one flat array gives 2.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // Steps over the escaped character as well, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string_view NameOf(ProgressKeys::Holds holds) {
    switch (holds) {
        case ProgressKeys::Holds::Int:
            return "an int";
        case ProgressKeys::Holds::Text:
            return "a text";
        case ProgressKeys::Holds::IntOrText:
            return "an int or a text";
    }
    return "";
}

bool Fits(const Engine::SettingsValue& value, ProgressKeys::Holds holds) {
    // None of the kinds is a float, so one is refused even for IntOrText. For the other two both
    // sides must agree: a text under a Text key compares false with false and fits. Decoded bytes
    // count as text here.
    if (std::holds_alternative<float>(value)) return false;
    if (holds == ProgressKeys::Holds::IntOrText) return true;
    return std::holds_alternative<int>(value) == (holds == ProgressKeys::Holds::Int);
}

// The record's counts within what the game holds; empty when they are, else which is not.
std::string RecordRangeProblem(const User::UserData& record) {
    struct Count {
        const char* name;
        std::int64_t value;
        std::int64_t max;
    };
    const Count counts[] = {
        {"progression", record.progression, ProgressArchive::MaxProgression},
        {"credits", record.credits, ProgressArchive::MaxCredits},
        {"hintUsed", record.hintUsed, ProgressArchive::MaxCredits},
        {"dailyPuzzleId", record.dailyPuzzleId, std::numeric_limits<int>::max()},
        {"dailyPuzzleHintUsed", record.dailyPuzzleHintUsed, ProgressArchive::MaxCredits},
    };
    // Reports the first count out of range. Both ends are allowed: a progression of 1000000
    // passes, 1000001 does not.
    for (const Count& count : counts) {
        if (count.value < 0 || count.value > count.max)
            return fmt::format("the player record's \"{}\" is {}, outside 0 to {}", count.name, count.value,
                               count.max);
    }
    return {};
}

// Leaves `values` unset, which is how Import tells a refusal.
ProgressArchive::Checked Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

std::string FreeBackupKey(const Engine::ISettingsStore& store) {
    // Takes the lowest free number, so earlier backups are not overwritten: with 1 and 3 in use
    // the key ends in 2.
    for (int n = 1;; ++n) {
        auto key = fmt::format("{}{}", PersistedKeys::ProgressBackupPrefix, n);
        if (!store.HasKey(key)) return key;
    }
}

}  // namespace

// FNV-1a: catches a damaged or hand-edited file; not a signature, since anyone can recompute it.
std::string ProgressArchive::CheckOf(std::string_view keysText) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : keysText) {
        // The cast matters where char is signed: a byte above 127 would be sign-extended and flip
        // the upper bits of the hash too. The multiplication wraps at 64 bits, as the algorithm
        // expects.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Padded to 16 digits, since Check compares the text: a hash with leading zeros must be
    // written with them.
    return fmt::format("{:016x}", hash);
}

std::string ProgressArchive::Export(const Engine::ISettingsStore& store) {
    const std::string player = store.GetString(PersistedKeys::Guid);
    Json keys = Json::object();
    for (const std::string& key : store.Keys()) {
        if (!ProgressKeys::Travels(key) && key != player) continue;
        // The type is found by asking twice with different defaults. Equal answers, say 5 and 5,
        // mean that the value came from the store; 0 and 1 mean that the getter fell back, and the
        // next type is tried. Float is what remains.
        if (store.HasKey(key) && store.GetInt(key, 0) == store.GetInt(key, 1)) {
            keys[key] = ValueJson(store.GetInt(key));
        } else if (store.GetString(key, "a") == store.GetString(key, "b")) {
            keys[key] = ValueJson(store.GetString(key));
        } else {
            keys[key] = ValueJson(store.GetFloat(key));
        }
    }
    // The check covers `keys` alone; format and version stand outside it and are compared directly
    // by Check.
    const Json file = {{"format", Format}, {"version", Version}, {"check", CheckSum(keys)}, {"keys", keys}};
    return file.dump(2) + "\n";
}

ProgressArchive::Checked ProgressArchive::Check(std::string_view text) {
    if (text.size() > MaxBytes)
        return Refused(
            fmt::format("the file is {} bytes, more than a progress file holds ({})", text.size(), MaxBytes));
    if (NestingDepth(text) > MaxDepth)
        return Refused(fmt::format("the file nests deeper than a progress file does ({} levels)", MaxDepth));
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return Refused(fmt::format("the file is not complete JSON ({})", error.what()));
    } catch (const Json::out_of_range& error) {
        // A number past a double's range (2e308) stops the parse as well.
        return Refused(fmt::format("the file holds a number out of range ({})", error.what()));
    }
    // `file` is not const, so reading a missing member with [] would insert a null. That is why a
    // contains test comes before each such access.
    if (!file.is_object() || !file.contains("format") || file["format"] != Format)
        return Refused(fmt::format("the file is not a velmo progress file (no \"format\": \"{}\")", Format));
    // A version written as 1.0 or as a string is refused here, before the values are compared.
    if (!file.contains("version") || !file["version"].is_number_integer())
        return Refused("the file has no format version");
    if (file["version"] != Version)
        return Refused(fmt::format("the file is of version {}, and this game reads version {} only",
                                   file["version"].dump(), Version));
    // The check does not cover members beside `keys`, so a stray one would otherwise go unnoticed.
    for (const auto& [member, value] : file.items()) {
        if (member != "format" && member != "version" && member != "check" && member != "keys")
            return Refused(fmt::format("the file has the unknown member \"{}\"", member));
    }
    if (!file.contains("keys") || !file["keys"].is_object())
        return Refused("the file has no \"keys\" object");
    const Json& keys = file["keys"];
    if (!file.contains("check") || file["check"] != CheckSum(keys))
        return Refused("the file was altered or damaged: its check does not match its keys");

    // Found before the loop over the keys, which needs the identifier to let the record's own key
    // through.
    const auto guid = keys.find(PersistedKeys::Guid);
    if (guid == keys.end() || !guid->is_object() || !guid->contains("text") || !(*guid)["text"].is_string())
        return Refused("the file holds no player identifier (\"GUID\" as text)");
    const std::string player = (*guid)["text"].get<std::string>();
    if (!IsPlayerIdentifier(player))
        return Refused(fmt::format("the player identifier \"{}\" is not one the game makes", player));

    Engine::SettingsTable values;
    for (const auto& [key, json] : keys.items()) {
        if (!ProgressKeys::Travels(key) && key != player)
            return Refused(fmt::format("the key \"{}\" is not part of a player's progress", key));
        std::string error;
        auto value = ReadValue(json, error);
        if (!value) return Refused(fmt::format("the key \"{}\" {}", key, error));
        // HoldsOf is dereferenced for travelling keys only: the loop has let through no other key
        // but the player's, and that one is always a text.
        const auto holds = key == player ? ProgressKeys::Holds::Text : *ProgressKeys::HoldsOf(key);
        if (!Fits(*value, holds))
            return Refused(fmt::format("the key \"{}\" holds {} in the game, not {}", key, NameOf(holds),
                                       json.begin().key()));
        values.Set(key, std::move(*value));
    }
    // A missing record and an empty one both arrive here as empty text.
    const std::string record = values.GetString(player, "");
    if (record.empty()) return Refused(fmt::format("the file holds no player record under \"{}\"", player));
    // The record is read here although only its text is stored, so that one that does not parse is
    // refused before Import deletes anything.
    try {
        if (std::string problem = RecordRangeProblem(JsonText::Read<User::UserData>(record));
            !problem.empty())
            return Refused(std::move(problem));
    } catch (const std::exception& error) {
        return Refused(fmt::format("the player record does not read: {}", error.what()));
    }
    return {std::move(values), {}};
}

ProgressArchive::Imported ProgressArchive::Import(Engine::ISettingsStore& store, std::string_view text) {
    // Nothing in the store changes before this test has passed.
    auto checked = Check(text);
    if (!checked.values) return {std::move(checked.error), {}};
    const std::string backup = FreeBackupKey(store);
    // Has to come before the deletions below, since Export reads the values they remove.
    store.SetString(backup, Export(store));
    // Also read before the loop, which can delete the Guid key and with it the only way to find
    // the old record.
    const std::string player = store.GetString(PersistedKeys::Guid);
    for (const std::string& key : store.Keys()) {
        // Clears instead of merging: a travelling key that the file lacks would otherwise keep the
        // old player's value. Other keys stay. The identifier is empty when the store has none
        // yet.
        if (ProgressKeys::Travels(key) || (!player.empty() && key == player)) store.DeleteKey(key);
    }
    for (const auto& [key, value] : checked.values->Values()) {
        if (const auto* number = std::get_if<int>(&value)) {
            store.SetInt(key, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            store.SetFloat(key, *real);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    // Called once, after the deletions and the writes, so it is not handed a half-replaced state.
    store.Save();
    return {{}, backup};
}

}  // namespace Velmo::Common
