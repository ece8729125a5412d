// Reads a file of JSON lines one line at a time through a fixed buffer, so a file of any size
// costs the memory of its longest line, and a line past the bound costs nothing: it is skipped
// and said to be too long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class EventLineStream {
public:
    // No event line comes near it: the sink writes a few hundred bytes a line.
    static constexpr std::size_t MaxLineBytes = 1 << 20;

    explicit EventLineStream(const std::filesystem::path& path);

    bool IsOpen() const { return _file.is_open(); }
    // The next line without its break; false at the end of the file. `tooLong` is set for a
    // line past MaxLineBytes, whose text is then left empty.
    bool Next(std::string& line, bool& tooLong);
    // Of the line Next gave last, from 1.
    std::int64_t LineNumber() const { return _lineNumber; }

private:
    std::ifstream _file;
    std::int64_t _lineNumber = 0;
};
