// The text form of boards: one line per row (y = 0 first) of space-separated cell values;
// several boards are separated by one blank line.
#pragma once

#include "game/levels/Board.h"

#include <string>
#include <string_view>
#include <vector>

class BoardText {
public:
    // Largest side and cell count the parser accepts.
    static constexpr std::int32_t MaxSide = 256;
    static constexpr std::int32_t MaxCells = 4096;

    static std::string Format(const Board& board);

    // Parses one or more boards. Cell values are non-negative integers; rows of one board have
    // the same length; "\r\n" line ends are accepted. On failure returns false with `error`
    // naming the line.
    static bool Parse(std::string_view text, std::vector<Board>& boards, std::string& error);
};
