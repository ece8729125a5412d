/*
 * Builds the set of themes from a folder, starting from a collection whose every slot is the
 * classic theme. Load reads the list file under a size cap, checks its cycle, then passes each
 * entry and the two fixed choices through ReadOrClassic. That helper adds the reason to the
 * collection's errors whenever it falls back, so Load can carry on and log them together at the
 * end.
 */
#include "features/themes/api/ThemeCollection.h"

#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"
#include "features/themes/ThemeFileReader.h"
#include "game/look/Palette.h"

#include <nlohmann/json.hpp>

namespace Velmo::Theme {

using nlohmann::json;

namespace {

constexpr std::size_t MaxListBytes = 16 * 1024;
constexpr std::size_t MaxThemes = 64;

// The theme of `file`, or the classic one with the reason logged and kept.
ThemeDefinition ReadOrClassic(const std::filesystem::path& folder, const json& file, ThemeCollection& into) {
    // Comparing an entry with its own file name part refuses one that names a directory as well:
    // "dark.json" passes, "sub/dark.json" does not. A key missing from the list also ends here,
    // because Load passes a null value for it.
    if (!file.is_string() || file.get<std::string>().empty() ||
        std::filesystem::path(file.get<std::string>()).filename() != file.get<std::string>()) {
        into.errors.push_back(fmt::format("{}: an entry is not a file name of the folder",
                                          (folder / ThemeCollection::ListFile).string()));
        return Palette::Classic();
    }
    ThemeReadResult read = ThemeFileReader::Read(folder / file.get<std::string>());
    if (read.theme) return std::move(*read.theme);
    into.errors.push_back(std::move(read.error));
    return Palette::Classic();
}

void LogErrors(const ThemeCollection& collection) {
    for (const std::string& error : collection.errors)
        Engine::Log::Error("Theme not loaded, the classic theme is used instead: {}", error);
}

}  // namespace

ThemeCollection ThemeCollection::BuiltIn() {
    return {{Palette::Classic()}, Palette::Classic(), Palette::Classic(), {}};
}

ThemeCollection ThemeCollection::Load(const std::filesystem::path& folder) {
    ThemeCollection collection = BuiltIn();
    const Engine::FileReadResult list = Engine::BoundedFileReader::Read(folder / ListFile, MaxListBytes);
    // Parsing runs with exceptions off, so malformed text gives a discarded value, which is not an
    // object and fails the check below.
    const json root = list.Ok() ? json::parse(list.text, nullptr, false) : json();
    const bool usable = root.is_object() && root.contains("cycle") && root["cycle"].is_array() &&
                        !root["cycle"].empty() && root["cycle"].size() <= MaxThemes;
    if (!usable) {
        collection.errors.push_back(list.Ok()
                                        ? fmt::format("{}: needs a \"cycle\" list of 1 to {} theme files",
                                                      (folder / ListFile).string(), MaxThemes)
                                        : list.error);
        LogErrors(collection);
        return collection;
    }
    // The classic theme put in by BuiltIn has to go first, or it would hold index 0 and shift each
    // listed theme by one.
    collection.collections.clear();
    for (const json& file : root["cycle"])
        collection.collections.push_back(ReadOrClassic(folder, file, collection));
    collection.dark = ReadOrClassic(folder, root.value("dark", json()), collection);
    collection.colorBlind = ReadOrClassic(folder, root.value("colorBlind", json()), collection);
    LogErrors(collection);
    return collection;
}

}  // namespace Velmo::Theme
