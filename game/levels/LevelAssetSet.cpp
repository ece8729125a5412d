/*
 * Moves the four assets between a folder and memory, one file after the other. The calls are
 * chained with &&, so the first failure ends the work and its text is the one left in `error`.
 * Files are handled one by one: after a failure midway, those before it are already loaded or
 * replaced.
 */
#include "game/levels/LevelAssetSet.h"

#include "engine/io/BoundedFileReader.h"
#include "game/levels/LevelAssetJson.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace Velmo::Common::LevelDesign {

namespace {

// The shipped lists are a few hundred kilobytes; a file far beyond that is no level list.
constexpr std::size_t MaxAssetBytes = 16 * 1024 * 1024;

bool ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    // The limit keeps an oversized file from being read whole into memory; the reader's own
    // message is passed on unchanged.
    auto read = Velmo::Engine::BoundedFileReader::Read(path, MaxAssetBytes);
    if (!read.Ok()) {
        error = read.error;
        return false;
    }
    text = std::move(read.text);
    return true;
}

// Writes beside the target and renames, so a failed write never leaves half a file.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // The suffix is appended to the full name, giving gameDesign.levels.json.tmp in the same
    // folder, so the rename does not cross file systems.
    auto temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse for an
        // open file. Binary mode keeps the line ends as formatted.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Also catches a failed open, as the stream stays in its failed state. Flushing here
        // brings out errors such as a full disk while the target is still untouched.
        if (!out.flush()) {
            error = fmt::format("{}: cannot be written", temporary.string());
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = fmt::format("{}: cannot be replaced: {}", path.string(), code.message());
        return false;
    }
    return true;
}

// Parses only after a successful read. Being a template, it serves both asset types with their own
// parser.
template <typename Asset, typename Parse>
bool LoadOne(const std::filesystem::path& path, Asset& asset, std::string& error, Parse&& parse) {
    std::string text;
    return ReadFile(path, text, error) && parse(text, path.string(), asset, error);
}

}  // namespace

bool LevelAssetSet::Load(const std::filesystem::path& folder, std::string& error) {
    return LoadOne(folder / MainLevelsFile, main, error, LevelAssetJson::ParseGameDesign) &&
           LoadOne(folder / MainDefinitionFile, mainDefinition, error,
                   LevelAssetJson::ParseGameDesignDefinition) &&
           LoadOne(folder / DailyLevelsFile, daily, error, LevelAssetJson::ParseGameDesign) &&
           LoadOne(folder / DailyDefinitionFile, dailyDefinition, error,
                   LevelAssetJson::ParseGameDesignDefinition);
}

// Load accepts a list without levels, so this has to be asked separately. When both are empty the
// main file is named.
std::optional<std::string_view> LevelAssetSet::EmptyList() const {
    if (main.levels.empty()) return MainLevelsFile;
    if (daily.levels.empty()) return DailyLevelsFile;
    return std::nullopt;
}

bool LevelAssetSet::Save(const std::filesystem::path& folder, std::string& error) const {
    std::error_code code;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = fmt::format("{}: cannot be created: {}", folder.string(), code.message());
        return false;
    }
    return WriteFile(folder / MainLevelsFile, LevelAssetJson::Format(main), error) &&
           WriteFile(folder / MainDefinitionFile, LevelAssetJson::Format(mainDefinition), error) &&
           WriteFile(folder / DailyLevelsFile, LevelAssetJson::Format(daily), error) &&
           WriteFile(folder / DailyDefinitionFile, LevelAssetJson::Format(dailyDefinition), error);
}

}  // namespace Velmo::Common::LevelDesign
