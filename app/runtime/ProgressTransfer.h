// `velmo --export FILE` and `velmo --import FILE`: the player's progress of a data folder written
// to a file, or replaced by one, with the game not running on that folder.
#pragma once

#include <filesystem>
#include <string>

namespace ProgressTransfer {

// Exit codes of main: 0 done, 1 the store or the file could not be written, 2 refused input.
int Export(const std::filesystem::path& dataDir, const std::filesystem::path& file);
int Import(const std::filesystem::path& dataDir, const std::filesystem::path& file);

struct Outcome {
    // As the exit codes above.
    int code = 0;
    // Why the import did not happen; empty when it did.
    std::string reason;
    // Where the replaced progress is kept when it did.
    std::string backupKey;
};
// Import, for a game that reloads its player afterwards: the outcome with its reason.
Outcome ImportFile(const std::filesystem::path& dataDir, const std::filesystem::path& file);

}  // namespace ProgressTransfer
