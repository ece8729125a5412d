// The value of a stream whose notifications carry no data (a click, a tick, "done").
#pragma once

#include <fmt/format.h>

namespace Velmo::Common::Rx {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

inline constexpr Unit unit{};

}  // namespace Velmo::Common::Rx

template <>
struct fmt::formatter<Velmo::Common::Rx::Unit> : fmt::formatter<fmt::string_view> {
    auto format(Velmo::Common::Rx::Unit, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format("()", context);
    }
};
