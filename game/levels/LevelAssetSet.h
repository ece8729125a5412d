// The four designer assets of the levels: the main and daily level lists and their design
// definitions, read from and written to one folder as JSON.
#pragma once

#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common::LevelDesign {

struct LevelAssetSet {
    static constexpr std::string_view MainLevelsFile = "gameDesign.levels.json";
    static constexpr std::string_view MainDefinitionFile = "gameDesign.definition.json";
    static constexpr std::string_view DailyLevelsFile = "DailyPuzzle.levels.json";
    static constexpr std::string_view DailyDefinitionFile = "DailyPuzzle.definition.json";

    GameDesign main;
    GameDesignDefinition mainDefinition;
    GameDesign daily;
    GameDesignDefinition dailyDefinition;

    // Reads the four files; on failure returns false with `error` naming the file and entry.
    bool Load(const std::filesystem::path& folder, std::string& error);
    // The file of the first level list that holds no level: the level flow has nothing to
    // choose from in it. nullopt when both hold levels.
    std::optional<std::string_view> EmptyList() const;
    // Writes the four files (creating the folder); false with `error` when a write fails.
    bool Save(const std::filesystem::path& folder, std::string& error) const;
};

}  // namespace Velmo::Common::LevelDesign
