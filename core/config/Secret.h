// A value that must never reach a log, a screen or a file in clear. It has no text form, so it
// cannot be formatted by accident; the one place that hands it to its SDK calls Reveal().
#pragma once

#include <utility>

namespace Velmo::Common {

template <typename T>
class Secret {
public:
    Secret() = default;
    explicit Secret(T value) : _value(std::move(value)) {}

    const T& Reveal() const { return _value; }
    bool IsSet() const { return _value != T{}; }

private:
    T _value{};
};

}  // namespace Velmo::Common
