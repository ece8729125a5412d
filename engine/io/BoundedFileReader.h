// Reads a whole file that must be a regular file of at most a given size. Devices, FIFOs and
// folders are refused before anything is read from them, so an input path can neither block the
// game nor feed it without end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Velmo::Engine {

struct FileReadResult {
    std::string text;
    // Empty when the file was read; otherwise a sentence naming the file and what is wrong.
    std::string error;
    bool Ok() const { return error.empty(); }
};

class BoundedFileReader {
public:
    static FileReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace Velmo::Engine
