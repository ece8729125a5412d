// Replaces the running game's progress with an export file. The game stops first, so nothing it
// holds is saved over the imported progress, and starts again on it; whether the import was
// taken, the restarted game tells the player.
#pragma once

#include <filesystem>

namespace Velmo::Common {

class IProgressImport {
public:
    virtual ~IProgressImport() = default;
    // Done between frames, once the frame that asks has ended.
    virtual void ImportAndRestart(std::filesystem::path file) = 0;
};

}  // namespace Velmo::Common
