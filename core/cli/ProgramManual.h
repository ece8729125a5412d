// What a program's manual says beside its option table: the description, the keys, the
// environment it reads and the files it writes. --help's footer and the manual page both come
// from it, so the two never drift apart.
#pragma once

#include <string>
#include <vector>

namespace Velmo::Common::Cli {

struct ManualEntry {
    std::string term;
    std::string text;
};

struct ProgramManual {
    std::string name;
    // The one line of the page's NAME section.
    std::string summary;
    std::vector<std::string> description;
    std::vector<ManualEntry> keys;
    std::vector<ManualEntry> environment;
    std::vector<ManualEntry> files;
    std::vector<ManualEntry> exitStatus;
    std::vector<std::string> seeAlso;
    std::string version;
};

}  // namespace Velmo::Common::Cli
