/*
 * Converts boards to text and back. Formatting walks the cells row by row, while parsing walks the
 * input line by line, gathering rows until a blank line or the end of the input closes the block
 * and turns it into a board. Cells are checked as each row is read, but the equal length of rows
 * is checked only when the block closes. The first error stops the parse, and boards finished
 * before it stay in the output list.
 */
#include "game/levels/BoardText.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace {

// Rows of the block being read, kept with the input line of the first one so that errors found at
// the block's end can still name a line.
struct BoardRows {
    std::vector<std::vector<std::int32_t>> rows;
    std::size_t firstLine = 0;
};

// Without this the carriage return would stick to the last token and fail the row, and an empty
// line would not count as blank.
std::string_view TrimLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Bad input is quoted in errors only this far: a token can be as long as the whole input.
constexpr std::size_t MaxEcho = 32;

std::string Echo(std::string_view token) {
    if (token.size() <= MaxEcho) return fmt::format("'{}'", token);
    return fmt::format("'{}...' ({} bytes)", token.substr(0, MaxEcho), token.size());
}

bool ParseRow(std::string_view line, std::size_t lineNumber, std::vector<std::int32_t>& row,
              std::string& error) {
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) return true;
        // The last token may have no separator after it, so npos is clamped to the line's length.
        const auto end = std::min(line.find_first_of(" \t", pos), line.size());
        const auto token = line.substr(pos, end - pos);
        std::int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A parse that stops short of the token's end is refused too: 12a yields 12 but leaves the
        // a unread.
        if (ec != std::errc() || ptr != token.data() + token.size() || value < 0) {
            error = fmt::format("line {}: {} is not a cell value (a non-negative integer)", lineNumber,
                                Echo(token));
            return false;
        }
        if (static_cast<std::int32_t>(row.size()) >= BoardText::MaxSide) {
            error = fmt::format("line {}: more than {} cells in a row", lineNumber, BoardText::MaxSide);
            return false;
        }
        row.push_back(value);
        pos = end;
    }
}

bool ToBoard(const BoardRows& rows, Board& board, std::string& error) {
    const auto height = static_cast<std::int32_t>(rows.rows.size());
    const auto width = static_cast<std::int32_t>(rows.rows.front().size());
    // ParseRow and Parse have already capped both sides at 256, so the product cannot overflow;
    // 64x64 just fits the 4096 cells, 65x64 does not.
    if (height > BoardText::MaxSide || width * height > BoardText::MaxCells) {
        error = fmt::format("line {}: board of {}x{} cells is larger than {} cells or {} rows",
                            rows.firstLine, width, height, BoardText::MaxCells, BoardText::MaxSide);
        return false;
    }
    board = Board(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        const auto& row = rows.rows[static_cast<std::size_t>(y)];
        if (static_cast<std::int32_t>(row.size()) != width) {
            error = fmt::format("line {}: row has {} cells, the board's first row has {}",
                                rows.firstLine + static_cast<std::size_t>(y), row.size(), width);
            return false;
        }
        for (std::int32_t x = 0; x < width; ++x) board.at(x, y) = row[static_cast<std::size_t>(x)];
    }
    return true;
}

}  // namespace

std::string BoardText::Format(const Board& board) {
    std::string text;
    for (std::int32_t y = 0; y < board.Height(); ++y) {
        for (std::int32_t x = 0; x < board.Width(); ++x) {
            if (x > 0) text += ' ';
            text += std::to_string(board.at(x, y));
        }
        text += '\n';
    }
    return text;
}

bool BoardText::Parse(std::string_view text, std::vector<Board>& boards, std::string& error) {
    boards.clear();
    BoardRows current;
    std::size_t lineNumber = 0;
    const auto flush = [&]() {
        // Repeated, leading or trailing blank lines find nothing gathered and add no board.
        if (current.rows.empty()) return true;
        Board board;
        if (!ToBoard(current, board, error)) return false;
        boards.push_back(std::move(board));
        current = {};
        return true;
    };
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = TrimLineEnd(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (IsBlank(line)) {
            if (!flush()) return false;
            continue;
        }
        std::vector<std::int32_t> row;
        if (!ParseRow(line, lineNumber, row, error)) return false;
        if (current.rows.empty()) current.firstLine = lineNumber;
        if (static_cast<std::int32_t>(current.rows.size()) >= MaxSide) {
            error = fmt::format("line {}: more than {} rows in a board", lineNumber, MaxSide);
            return false;
        }
        current.rows.push_back(std::move(row));
    }
    if (!flush()) return false;
    if (boards.empty()) {
        error = "no board in the input";
        return false;
    }
    return true;
}
