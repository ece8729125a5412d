// An Init parameter that asks for an identified instance: the identifier travels in the type,
// so `Init(di::Id<"gameDesign", GameDesign&> design)` receives the object bound WithId("gameDesign").
#pragma once

#include "core/di/DiNamespace.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Velmo::Common::DI {

template <std::size_t N>
struct FixedString {
    char chars[N]{};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }
};

// T is what a plain parameter would be: a reference (required), a pointer (optional) or a value.
template <FixedString Name, typename T>
struct Id {
    static constexpr std::string_view name = Name.View();

    T value;

    T Get() const { return value; }
    operator T() const { return value; }
};

}  // namespace Velmo::Common::DI
