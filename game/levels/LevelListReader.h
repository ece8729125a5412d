// Reads a level list in the one shape the level tool writes (an object whose only field is
// "levels", each level an object of its four fields once) in one streaming pass, without
// building the document. Anything else it declines; the whole-document parse then reads it or
// names what is wrong.
#pragma once

#include "game/levels/GameDesign.h"

#include <optional>
#include <string_view>

namespace Velmo::Common::LevelDesign {

class LevelListReader {
public:
    static std::optional<GameDesign> Read(std::string_view text);
};

}  // namespace Velmo::Common::LevelDesign
