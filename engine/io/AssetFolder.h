// Where the programs read the game's assets from: the folder $VELMO_ASSETS names, else the
// installed assets found from the running binary, else the source tree a build folder came from.
#pragma once

#include <filesystem>

namespace Velmo::Engine {

class AssetFolder {
public:
    static std::filesystem::path Default();
    // <prefix>/share/velmo for a program installed as <prefix>/games/velmo (or bin/), found from
    // the running binary so that a moved install still finds its data; empty when there is none.
    static std::filesystem::path Installed();
};

}  // namespace Velmo::Engine
