/*
 * Turns theme JSON into a full theme definition or an error sentence. Read loads the text under a
 * size limit and hands it to Parse, which checks the required name and colours first and then the
 * optional lists. The helpers report a bad value by throwing BadTheme with its place in the file;
 * Parse catches that and puts the origin in front, so callers get a result instead of the
 * exception.
 */
#include "features/themes/ThemeFileReader.h"

#include "engine/io/BoundedFileReader.h"
#include "game/look/Palette.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

namespace Velmo::Theme {

using Engine::Color;
using nlohmann::json;

namespace {

// Thrown inside Parse only, with the sentence that names what is wrong.
struct BadTheme : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `where` grows as the readers go deeper, so an error can name a nested value exactly, such as
// "particles[2].max".
Color ColorAt(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (auto color = ThemeFileReader::ParseColor(value.get<std::string>())) return *color;
    }
    throw BadTheme(fmt::format("{} is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", where));
}

std::vector<Color> ReadColors(const json& root) {
    const auto colors = root.find("colors");
    if (colors == root.end() || !colors->is_object())
        throw BadTheme("\"colors\" is missing or not an object");
    std::vector<Color> result;
    // Follows the order of ThemeColorNames, not that of the file, so a colour's index in the
    // result is the index of its name. Names in the file that are not in that list are ignored.
    for (const std::string_view name : ThemeColorNames) {
        const auto entry = colors->find(std::string(name));
        if (entry == colors->end()) throw BadTheme(fmt::format("colour \"{}\" is missing", name));
        result.push_back(ColorAt(*entry, fmt::format("colour \"{}\"", name)));
    }
    return result;
}

// Reads an optional list whose entries are known by position alone. A missing key takes `defaults`
// whole, but a list that is present must have exactly `count` entries, since a shorter one could
// not tell which entry was left out.
template <typename T, typename Read>
std::vector<T> ReadList(const json& root, const char* key, std::size_t count, const std::vector<T>& defaults,
                        Read read) {
    const auto list = root.find(key);
    if (list == root.end()) return defaults;
    if (!list->is_array() || list->size() != count)
        throw BadTheme(fmt::format("\"{}\" must be a list of {} entries", key, count));
    std::vector<T> result;
    for (std::size_t i = 0; i < count; ++i) result.push_back(read((*list)[i], fmt::format("{}[{}]", key, i)));
    return result;
}

Engine::Sprite ReadSprite(const json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty())
        throw BadTheme(fmt::format("{} is not a sprite name", where));
    return Engine::Sprite{value.get<std::string>(), {}, {}, {}};
}

Engine::ParticleColor ReadParticles(const json& value, const std::string& where) {
    // An object with only one of the two bounds falls through to the single-colour read, which
    // refuses it because it is not a string.
    if (value.is_object() && value.contains("min") && value.contains("max"))
        return Engine::ParticleColor::Between(ColorAt(value["min"], where + ".min"),
                                              ColorAt(value["max"], where + ".max"));
    return Engine::ParticleColor::Constant(ColorAt(value, where));
}

Engine::Gradient ReadGradient(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) throw BadTheme(fmt::format("{} is not [start, end]", where));
    return {ColorAt(value[0], where + "[0]"), ColorAt(value[1], where + "[1]")};
}

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ThemeFileReader::ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1, so a colour written with six digits is opaque.
    float channels[4] = {0, 0, 0, 1};
    // Each round takes the next two digits after the '#': 7 characters give three rounds, 9 give
    // four. In "#FF8000", i = 1 reads '8' and '0', so the green channel is 8 * 16 + 0 = 128,
    // stored as 128 / 255, about 0.5.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

ThemeReadResult ThemeFileReader::Parse(const std::string& text, const std::string& origin) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {std::nullopt, origin + ": not a JSON object"};
    try {
        // Filled step by step and handed out only after the last list is read; a throw on the way
        // drops it.
        ThemeDefinition theme;
        const auto name = root.find("name");
        if (name == root.end() || !name->is_string() || name->get<std::string>().empty())
            throw BadTheme("\"name\" is missing");
        theme.name = name->get<std::string>();
        theme.colors = ReadColors(root);
        const ThemeDefinition& classic = Palette::Classic();
        theme.sprites = ReadList(root, "sprites", static_cast<std::size_t>(ThemeSprite::Count),
                                 classic.sprites, ReadSprite);
        theme.particlesColor = ReadList(root, "particles", static_cast<std::size_t>(ThemeParticles::Count),
                                        classic.particlesColor, ReadParticles);
        theme.gradients = ReadList(root, "gradients", static_cast<std::size_t>(ThemeGradient::Count),
                                   classic.gradients, ReadGradient);
        return {std::move(theme), {}};
    } catch (const BadTheme& bad) {
        return {std::nullopt, fmt::format("{}: {}", origin, bad.what())};
    }
}

ThemeReadResult ThemeFileReader::Read(const std::filesystem::path& file) {
    const Engine::FileReadResult read = Engine::BoundedFileReader::Read(file, MaxFileBytes);
    if (!read.Ok()) return {std::nullopt, read.error};
    return Parse(read.text, file.string());
}

}  // namespace Velmo::Theme
