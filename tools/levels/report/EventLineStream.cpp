/*
 * Reads a file byte by byte from its stream buffer and hands out one bounded line per call.
 */
#include "tools/levels/report/EventLineStream.h"

EventLineStream::EventLineStream(const std::filesystem::path& path) : _file(path, std::ios::binary) {}

bool EventLineStream::Next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    std::streambuf& buffer = *_file.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        any = true;
        if (c == '\n') break;
        // The rest of an overlong line is still consumed, so the next call starts at the following
        // line.
        if (tooLong) continue;
        if (line.size() == MaxLineBytes) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    // Only a call that read nothing is the end: empty lines and a last line without a break still
    // count.
    if (!any) return false;
    ++_lineNumber;
    return true;
}
