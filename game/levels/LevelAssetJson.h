// JSON text of the level assets. Parsing checks every field's presence and type and names
// the source and the entry of the first problem; unknown fields are ignored.
#pragma once

#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"

#include <string>
#include <string_view>

namespace Velmo::Common::LevelDesign {

class LevelAssetJson {
public:
    // {"levels": [{"seed", "levelIndex", "difficultyIndex", "latticeType" (its name)}, ...]}
    static bool ParseGameDesign(std::string_view text, std::string_view source, GameDesign& design,
                                std::string& error);
    // {"items": [{"levelIndexBounds": {"x", "y"}, "size", "emtpyCellBounds", the screening fields}, ...]}
    static bool ParseGameDesignDefinition(std::string_view text, std::string_view source,
                                          GameDesignDefinition& definition, std::string& error);

    // One level per line, so that a change of one level is a one-line difference.
    static std::string Format(const GameDesign& design);
    static std::string Format(const GameDesignDefinition& definition);
};

}  // namespace Velmo::Common::LevelDesign
