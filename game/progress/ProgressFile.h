// Progress export files on disk: the name a player typed or dropped turned into a path, a file
// read and checked whole, and a file written whole (under a temporary name until complete).
#pragma once

#include "game/progress/ProgressArchive.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Velmo::Common {

class ProgressFile {
public:
    // What a player gives as a file: surrounding spaces and quotes go, "~/" is the home folder and
    // a "file://" address (as file managers drop them) is its path. Empty for an empty name.
    static std::filesystem::path FromTyped(std::string_view typed);

    struct Loaded {
        std::string text;
        // Empty when the file was read and is a sound progress file; otherwise what is wrong.
        std::string error;
        bool Ok() const { return error.empty(); }
    };
    static Loaded Load(const std::filesystem::path& file);

    // Writes `text` as `file`; empty when done, otherwise why not (and no file is left half written).
    static std::string WriteWhole(const std::filesystem::path& file, const std::string& text);
    // Why exporting to `file` would destroy something: anything but a regular file (a folder, a
    // device, a FIFO, a symbolic link), or a file that is not a progress export. Empty when the name
    // is free or holds an earlier export.
    static std::string OverwriteProblem(const std::filesystem::path& file);
    // OverwriteProblem, and a file inside `dataDir`: an export never replaces the game's own files.
    static std::string ExportProblem(const std::filesystem::path& file, const std::filesystem::path& dataDir);
};

}  // namespace Velmo::Common
