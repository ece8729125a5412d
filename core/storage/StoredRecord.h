// What a read of a whole object under a settings-store key found: nothing, the object, or bytes
// that do not read as one (kept here so that the caller can save them before anything else).
#pragma once

#include <optional>
#include <string>

namespace Velmo::Common {

template <typename T>
struct StoredRecord {
    enum class State { Absent, Loaded, Unreadable };

    State state = State::Absent;
    std::optional<T> value;
    // For an unreadable record: the stored bytes and why they do not read.
    std::string bytes;
    std::string error;
};

}  // namespace Velmo::Common
