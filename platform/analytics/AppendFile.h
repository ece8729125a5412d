// Opens a file of the data folder for appending, refusing anything but a regular file: a FIFO or
// a device there must neither block the worker nor receive the events, and a symbolic link must
// not send them out of the folder.
#pragma once

#include <filesystem>
#include <string>

namespace Velmo::Platform {

struct AppendFile {
    // A descriptor open for appending, created when missing; -1 with `error` set otherwise.
    static int Open(const std::filesystem::path& path, std::string& error);
};

}  // namespace Velmo::Platform
