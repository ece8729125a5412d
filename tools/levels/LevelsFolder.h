// The level lists the tool reads and writes when --dir is not given: those of the game's assets,
// found as the game finds them ($VELMO_ASSETS, else the install the tool belongs to, else the
// source tree of its build folder), so an installed tool works from any folder.
#pragma once

#include <string>

class LevelsFolder {
public:
    static std::string Default();
};
