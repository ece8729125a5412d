// What `velmo --events` prints: the recorded events of a data folder counted per name and per
// day, read from the JSON lines files.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace Velmo::Platform {

struct EventsSummary {
    // False (with the reason on `out`) when there is no events file.
    static bool Print(const std::filesystem::path& dataDir, std::ostream& out);
};

}  // namespace Velmo::Platform
