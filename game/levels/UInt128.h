// Unsigned 128-bit counts of solutions, with their decimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

__extension__ typedef unsigned __int128 UInt128;

std::string ToString(UInt128 value);
// Decimal digits only; nullopt when empty, not a number or above 2^128 - 1.
std::optional<UInt128> ParseUInt128(std::string_view text);
