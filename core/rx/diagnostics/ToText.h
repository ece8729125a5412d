// The text form of a value in logs. A type chooses it with, in order of preference:
//   1. a ToString(const T&) returning a string, found by argument-dependent lookup;
//   2. a fmt::formatter<T> (numbers, strings, bool and Unit have one);
// and otherwise logs as its type name in angle brackets.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/diagnostics/TypeName.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace Velmo::Common::Rx {

template <typename T>
std::string ToText(const T& value) {
    if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return fmt::format("<{}>", TypeName<T>());
    }
}

// The message of an error carried by a stream.
inline std::string ErrorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
        return "no error";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Velmo::Common::Rx
