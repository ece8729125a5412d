// Reads configuration records from JSON the way the remote configuration exchanges them: a record
// is one object; an absent member leaves its field at its initial value, a member of the wrong
// type makes the whole record unreadable.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ConfigJson = nlohmann::json;

bool ReadConfigValue(const ConfigJson& json, std::int32_t& out, std::string& error);
bool ReadConfigValue(const ConfigJson& json, bool& out, std::string& error);
bool ReadConfigValue(const ConfigJson& json, float& out, std::string& error);
bool ReadConfigValue(const ConfigJson& json, std::string& out, std::string& error);

template <class Record>
requires requires(const ConfigJson& json, std::string& error) {
    Record::FromJson(json, error);
}
bool ReadConfigValue(const ConfigJson& json, Record& out, std::string& error) {
    auto record = Record::FromJson(json, error);
    if (!record) return false;
    out = std::move(*record);
    return true;
}

template <class Item>
bool ReadConfigValue(const ConfigJson& json, std::vector<Item>& out, std::string& error) {
    if (!json.is_array()) {
        error = "expected an array";
        return false;
    }
    std::vector<Item> items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        Item item{};
        if (!ReadConfigValue(json[i], item, error)) {
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

class ConfigReader {
public:
    // Reading stops at the first unreadable member; `error` then says which one and why.
    ConfigReader(const ConfigJson& object, std::string& error);

    template <class Field>
    void Read(std::string_view key, Field& field) {
        if (_failed) return;
        const auto member = _object.find(key);
        if (member == _object.end()) return;
        std::string error;
        if (!ReadConfigValue(*member, field, error)) Fail(key, error);
    }

    template <class Record>
    std::optional<Record> Finish(Record record) const {
        if (_failed) return std::nullopt;
        return record;
    }

private:
    void Fail(std::string_view key, const std::string& error);

    const ConfigJson& _object;
    std::string& _error;
    bool _failed = false;
};

// Parses one record from its text; never throws.
template <class Record>
std::optional<Record> ParseConfigText(std::string_view text, std::string& error) {
    const auto json = ConfigJson::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return Record::FromJson(json, error);
}

// The compact text of a record; invalid UTF-8 is replaced rather than thrown on.
std::string ConfigText(const ConfigJson& json);
