/*
 * Turns level lists and board design items into JSON text and back. Going in, the readers from
 * Field up to ToLevel and ToItem walk a parsed document and throw FieldError with the entry's
 * path; ParseWith catches that and the library's own exceptions, so its callers get false and one
 * message. Results are built in a local and moved out only when whole, so a failed parse leaves
 * the caller's object as it was. Going out, each entry is dumped as compact JSON and ListText lays
 * the entries out one per line.
 */
#include "game/levels/LevelAssetJson.h"

#include "game/levels/LevelListReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Velmo::Common::LevelDesign {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Thrown inside this file only, with the path of the offending entry.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The returned reference points into `object`, so the document must outlive it; ParseWith keeps
// the root alive while its callback runs. The object check comes first so that a list or number in
// this place is reported with its path.
const json& Field(const json& object, const char* name, const std::string& path) {
    if (!object.is_object()) throw FieldError(fmt::format("{}: expected an object", path));
    const auto it = object.find(name);
    if (it == object.end()) throw FieldError(fmt::format("{}: missing field \"{}\"", path, name));
    return *it;
}

std::int32_t Int(const json& object, const char* name, const std::string& path) {
    const auto& value = Field(object, name, path);
    const auto where = fmt::format("{}.{}", path, name);
    // The library also answers true to is_number_integer for unsigned values, so this test has to
    // come first. 3000000000 enters this branch, fails the limit and falls through to the throw
    // instead of being narrowed to a negative number.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(v);
        }
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    // Fractions, strings and out-of-range integers all end here. A number written as 1.0 is
    // refused too, because the library stores it as floating point.
    throw FieldError(fmt::format("{}: expected a 32-bit integer, found {}", where, value.dump()));
}

bool Bool(const json& object, const char* name, const std::string& path) {
    const auto& value = Field(object, name, path);
    if (!value.is_boolean())
        throw FieldError(fmt::format("{}.{}: expected true or false, found {}", path, name, value.dump()));
    return value.get<bool>();
}

// The pair's own path is handed down, so a bad x in the third item's size is reported as
// items[2].size.x.
IntPair Pair(const json& object, const char* name, const std::string& path) {
    const auto& value = Field(object, name, path);
    const auto where = fmt::format("{}.{}", path, name);
    return {Int(value, "x", where), Int(value, "y", where)};
}

// The result refers into `root`, like that of Field. An empty list is accepted and gives an asset
// without entries.
const json& List(const json& root, const char* name) {
    const auto& list = Field(root, name, "(root)");
    if (!list.is_array()) throw FieldError(fmt::format("{}: expected a list", name));
    return list;
}

Level ToLevel(const json& entry, const std::string& path) {
    Level level;
    level.seed = Int(entry, "seed", path);
    level.levelIndex = Int(entry, "levelIndex", path);
    level.difficultyIndex = Int(entry, "difficultyIndex", path);
    const auto& type = Field(entry, "latticeType", path);
    // The string test guards get<std::string>, which throws on other types; a number such as 1
    // therefore gets the message below, which lists the accepted names.
    const auto parsed = type.is_string() ? ParseLatticeType(type.get<std::string>()) : std::nullopt;
    if (!parsed) {
        throw FieldError(
            fmt::format("{}.latticeType: {} is not a lattice type (normal, daily_puzzle, easy, medium, hard)",
                        path, type.dump()));
    }
    level.latticeType = *parsed;
    return level;
}

// Every field is required, the screening ones included, and the first one missing or mistyped in
// this order is the one reported. The keys must match those Format writes, including the spelling
// of emtpyCellBounds.
GameDesignDefinition::Item ToItem(const json& entry, const std::string& path) {
    GameDesignDefinition::Item item;
    item.levelIndexBounds = Pair(entry, "levelIndexBounds", path);
    item.size = Pair(entry, "size", path);
    item.emtpyCellBounds = Pair(entry, "emtpyCellBounds", path);
    item.ignoreKnownEnd = Bool(entry, "ignoreKnownEnd", path);
    item.ignoreSimplePath = Bool(entry, "ignoreSimplePath", path);
    item.ignoreEmptyCheck = Bool(entry, "ignoreEmptyCheck", path);
    item.maxEmptyGroupSize = Int(entry, "maxEmptyGroupSize", path);
    item.minInnerCount = Int(entry, "minInnerCount", path);
    item.ignoreResolutionTest = Bool(entry, "ignoreResolutionTest", path);
    item.maxSolution = Int(entry, "maxSolution", path);
    return item;
}

// Parses the text and hands the root to `read`; every failure becomes "source: what".
template <typename Read>
bool ParseWith(std::string_view text, std::string_view source, std::string& error, Read&& read) {
    try {
        // The parsed document is a temporary that lives until `read` returns, so references into
        // it must not be kept beyond the callback.
        read(json::parse(text.begin(), text.end()));
        return true;
    } catch (const json::parse_error& e) {
        // Drop the library's "[json.exception...] " tag; the rest names line and column.
        const std::string what = e.what();
        const auto tag = what.find("] ");
        error = fmt::format("{}: invalid JSON: {}", source,
                            tag == std::string::npos ? what : what.substr(tag + 2));
    } catch (const FieldError& e) {
        error = fmt::format("{}: {}", source, e.what());
    } catch (const json::exception& e) {
        error = fmt::format("{}: {}", source, e.what());
    }
    return false;
}

// ordered_json keeps x before y as listed.
ordered_json PairJson(IntPair pair) {
    return ordered_json{{"x", pair.x}, {"y", pair.y}};
}

// {"<name>": [\n  entry,\n  entry\n]}
std::string ListText(const char* name, const std::vector<std::string>& entries) {
    std::string text = fmt::format("{{\n  \"{}\": [\n", name);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Every entry but the last gets a comma, since JSON allows no trailing one. With no
        // entries the brackets simply enclose nothing.
        text += "    " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

}  // namespace

bool LevelAssetJson::ParseGameDesign(std::string_view text, std::string_view source, GameDesign& design,
                                     std::string& error) {
    // The lists are read before the first frame: the shape the level tool writes is streamed, and
    // only another one costs a whole document (which is also what names a fault).
    if (auto streamed = LevelListReader::Read(text)) {
        // `error` is left untouched on success, here and in ParseWith, so callers should go by the
        // return value.
        design = std::move(*streamed);
        return true;
    }
    // Reached when the streaming reader declines, for instance because of an extra field. Such a
    // text may still be valid here, so declining is not yet an error.
    return ParseWith(text, source, error, [&](const json& root) {
        GameDesign parsed;
        const auto& list = List(root, "levels");
        for (std::size_t i = 0; i < list.size(); ++i)
            parsed.levels.push_back(ToLevel(list[i], fmt::format("levels[{}]", i)));
        design = std::move(parsed);
    });
}

bool LevelAssetJson::ParseGameDesignDefinition(std::string_view text, std::string_view source,
                                               GameDesignDefinition& definition, std::string& error) {
    // Definitions have no streaming path and are always read through a whole document.
    return ParseWith(text, source, error, [&](const json& root) {
        GameDesignDefinition parsed;
        const auto& list = List(root, "items");
        for (std::size_t i = 0; i < list.size(); ++i)
            parsed.items.push_back(ToItem(list[i], fmt::format("items[{}]", i)));
        definition = std::move(parsed);
    });
}

std::string LevelAssetJson::Format(const GameDesign& design) {
    std::vector<std::string> entries;
    entries.reserve(design.levels.size());
    for (const auto& level : design.levels) {
        // Insertion order is kept by ordered_json; the plain json type would sort the keys and put
        // difficultyIndex first. dump() without an indent stays on one line, which the layout of
        // ListText relies on.
        entries.push_back(ordered_json{{"seed", level.seed},
                                       {"levelIndex", level.levelIndex},
                                       {"difficultyIndex", level.difficultyIndex},
                                       {"latticeType", ToString(level.latticeType)}}
                              .dump());
    }
    return ListText("levels", entries);
}

std::string LevelAssetJson::Format(const GameDesignDefinition& definition) {
    std::vector<std::string> entries;
    for (const auto& item : definition.items) {
        // Nested pairs stay on the item's line as well. A field added here also needs a reader in
        // ToItem, or it would be ignored when the text is loaded again.
        entries.push_back(ordered_json{{"levelIndexBounds", PairJson(item.levelIndexBounds)},
                                       {"size", PairJson(item.size)},
                                       {"emtpyCellBounds", PairJson(item.emtpyCellBounds)},
                                       {"ignoreKnownEnd", item.ignoreKnownEnd},
                                       {"ignoreSimplePath", item.ignoreSimplePath},
                                       {"ignoreEmptyCheck", item.ignoreEmptyCheck},
                                       {"maxEmptyGroupSize", item.maxEmptyGroupSize},
                                       {"minInnerCount", item.minInnerCount},
                                       {"ignoreResolutionTest", item.ignoreResolutionTest},
                                       {"maxSolution", item.maxSolution}}
                              .dump());
    }
    return ListText("items", entries);
}

}  // namespace Velmo::Common::LevelDesign
