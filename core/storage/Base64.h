// Standard Base64 (RFC 4648, with padding) of the bytes of a text, as the local notifications
// hand their messages to the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common {

struct Base64 {
    static std::string EncodeTo64(std::string_view text);
    // Nothing when `encoded` is not padded standard Base64 (wrong length, foreign characters,
    // misplaced padding).
    static std::optional<std::string> DecodeFrom64(std::string_view encoded);
};

}  // namespace Velmo::Common
