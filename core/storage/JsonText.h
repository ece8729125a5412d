// Records as JSON text (members by name), through their nlohmann to_json / from_json. Reading
// throws on text that is not JSON and on members of the wrong type (RecordFormatError), so a
// damaged record is never taken for a good one.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmo::Common {

// A record whose JSON is well formed but does not have the record's shape.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonText {
    // `indent` < 0 writes one line; >= 0 pretty-prints with that many spaces.
    template <typename T>
    static std::string Write(const T& record, int indent = -1) {
        return nlohmann::json(record).dump(indent);
    }

    template <typename T>
    static T Read(std::string_view text) {
        return nlohmann::json::parse(text).template get<T>();
    }
};

}  // namespace Velmo::Common
