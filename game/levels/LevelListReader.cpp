/*
 * Follows the JSON parser's events with a small state machine and gathers levels as they close.
 * The depth, the two list flags and the seen fields decide which event may come next; returning
 * false from a handler ends the parse, and Read then gives nullopt, dropping the levels gathered
 * so far.
 */
#include "game/levels/LevelListReader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace Velmo::Common::LevelDesign {

namespace {

using nlohmann::json;

// The parser's events for the expected shape; any other event stops the parse (false).
class LevelListEvents {
public:
    GameDesign design;

    bool start_object(std::size_t) {
        // An object may open only as the root or as an element of the list. Each level starts with
        // no field seen.
        if (_depth == 0 || (_depth == 2 && _inList)) {
            if (_depth == 2) _seen = {};
            ++_depth;
            return true;
        }
        return false;
    }
    bool end_object() {
        if (_depth == 3) {
            // Since all four fields must have been seen, the reused _level carries nothing over
            // from the previous level.
            for (const bool seen : _seen)
                if (!seen) return false;
            design.levels.push_back(_level);
        } else if (_depth != 1 || !_listDone) {
            return false;
        }
        --_depth;
        return true;
    }
    bool start_array(std::size_t) {
        if (_depth != 2 || _inList || _listDone) return false;
        _inList = true;
        return true;
    }
    bool end_array() {
        if (_depth != 2 || !_inList) return false;
        _inList = false;
        _listDone = true;
        // The key "levels" raised the depth to 2; closing its list returns to the root object,
        // where only the closing brace is accepted now.
        _depth = 1;
        return true;
    }
    bool key(std::string& name) {
        if (_depth == 1) {
            if (name != "levels" || _listDone) return false;
            _depth = 2;
            return true;
        }
        if (_depth != 3) return false;
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (name != Fields[i]) continue;
            // A repeated field is declined.
            if (_seen[i]) return false;
            _seen[i] = true;
            _field = i;
            return true;
        }
        return false;
    }
    bool number_integer(std::int64_t value) { return Int(value); }
    bool number_unsigned(std::uint64_t value) {
        // The limit is tested before the cast, because a value such as 2^64 - 1 would turn into -1
        // and pass the signed check.
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) &&
               Int(static_cast<std::int64_t>(value));
    }
    bool string(std::string& text) {
        if (_depth != 3 || _field != LatticeField) return false;
        const auto type = ParseLatticeType(text);
        if (!type) return false;
        _level.latticeType = *type;
        return true;
    }
    bool null() { return false; }
    bool boolean(bool) { return false; }
    bool number_float(double, const std::string&) { return false; }
    bool binary(json::binary_t&) { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr std::array<std::string_view, 4> Fields = {"seed", "levelIndex", "difficultyIndex",
                                                               "latticeType"};
    static constexpr std::size_t LatticeField = 3;

    bool Int(std::int64_t value) {
        // A number is refused outside a level and for latticeType, which must be a name.
        if (_depth != 3 || _field == LatticeField || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return false;
        const auto v = static_cast<std::int32_t>(value);
        (_field == 0 ? _level.seed : _field == 1 ? _level.levelIndex : _level.difficultyIndex) = v;
        return true;
    }

    // 1 in the root object, 2 at its "levels" value, 3 in a level.
    int _depth = 0;
    // Tells a position inside the list from the one just before it, as both have depth 2.
    bool _inList = false;
    bool _listDone = false;
    std::array<bool, 4> _seen{};
    std::size_t _field = 0;
    Level _level;
};

}  // namespace

std::optional<GameDesign> LevelListReader::Read(std::string_view text) {
    LevelListEvents events;
    // Text after the root object also fails, as sax_parse is strict by default.
    if (!json::sax_parse(text.begin(), text.end(), &events)) return std::nullopt;
    return std::move(events.design);
}

}  // namespace Velmo::Common::LevelDesign
