/*
 * Turns recorded input into line-based text and back, and moves that text to and from disk.
 * Loading reads the whole file within a size limit and then parses it; saving formats everything
 * and then writes it. Failures come back as messages, and a parse that fails partway returns none
 * of the events it had already read.
 */
#include "engine/input/InputLog.h"

#include "engine/io/BoundedFileReader.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace Velmo::Engine {

namespace {
constexpr std::string_view Header = "velmo-input 1";

InputLogReadResult Failure(std::size_t line, std::string_view reason) {
    return {{}, fmt::format("line {}: {}", line, reason)};
}

// Stripping the carriage return lets files with Windows line ends parse. A typed space at the end
// of a text survives because the event form writes it as \s.
std::string_view Trimmed(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}
}  // namespace

std::string FormatInputLog(const std::vector<RecordedInput>& inputs) {
    std::string text(Header);
    text += '\n';
    for (const RecordedInput& input : inputs)
        text += fmt::format("{} {}\n", input.frame, FormatInputEvent(input.event));
    return text;
}

InputLogReadResult ParseInputLog(std::string_view text) {
    InputLogReadResult result;
    std::size_t lineNumber = 0;
    bool headerSeen = false;
    std::size_t at = 0;
    // With <= a text that ends in a line break gets one more pass over an empty line, which is
    // skipped: for "a\n" the second pass starts at 2, the size, and the next start, 3, ends the
    // loop.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        // Nothing of an overlong line is echoed: it is no event, and it may be huge.
        if (line.size() > MaxInputLogLineBytes)
            return Failure(lineNumber, fmt::format("longer than {} bytes", MaxInputLogLineBytes));
        if (!headerSeen) {
            if (line != Header) return Failure(lineNumber, fmt::format("expected the header '{}'", Header));
            headerSeen = true;
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view frameText = line.substr(0, space);
        std::int64_t frame = 0;
        const auto [frameEnd, frameError] =
            std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        // The number must fill the whole token: "12x" parses as 12 but stops at the x and is
        // refused, as are an overflowing and a negative number.
        if (frameError != std::errc{} || frameEnd != frameText.data() + frameText.size() || frame < 0) {
            return Failure(lineNumber, fmt::format("bad frame number '{}'", frameText));
        }
        // Equal frames pass, since one frame can handle several events: 12, 12, 15 is read, while
        // 12, 11 is refused.
        if (!result.inputs.empty() && frame < result.inputs.back().frame) {
            return Failure(lineNumber,
                           fmt::format("frame {} comes after frame {}", frame, result.inputs.back().frame));
        }
        std::string error;
        // Without a space, space + 1 would wrap to 0 and hand the frame number over as the event,
        // so an empty text is parsed instead.
        const auto event = ParseInputEvent(
            space == std::string_view::npos ? std::string_view{} : line.substr(space + 1), error);
        if (!event) return Failure(lineNumber, error);
        result.inputs.push_back({frame, *event});
    }
    if (!headerSeen) return Failure(1, fmt::format("expected the header '{}'", Header));
    return result;
}

InputLogReadResult LoadInputLog(const std::filesystem::path& path) {
    const FileReadResult file = BoundedFileReader::Read(path, MaxInputLogBytes);
    if (!file.Ok()) return {{}, "cannot read the input log: " + file.error};
    InputLogReadResult result = ParseInputLog(file.text);
    if (!result.Ok()) result.error = fmt::format("input log '{}', {}", path.string(), result.error);
    return result;
}

std::string SaveInputLog(const std::filesystem::path& path, const std::vector<RecordedInput>& inputs) {
    // A FIFO would block the open until someone reads it, and a device is no log: only a regular
    // file is written, checked before the open and on the open file.
    struct stat status {};
    // A failed stat is not an error here: the file may not exist yet, and the open then creates it
    // or reports the reason.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return fmt::format("cannot write input log '{}': it is not a regular file", path.string());
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return fmt::format("cannot write input log '{}': {}", path.string(), std::strerror(errno));
    const std::string text = FormatInputLog(inputs);
    bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // A write may take only part of the text, so the loop goes on from where it stopped. An
    // interrupted call is retried, and a write of zero bytes counts as failure so that the loop
    // cannot spin.
    for (std::size_t at = 0; written && at < text.size();) {
        const ssize_t put = ::write(fd, text.data() + at, text.size() - at);
        if (put < 0 && errno == EINTR) continue;
        written = put > 0;
        if (written) at += static_cast<std::size_t>(put);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) written = false;
    if (!written) return fmt::format("cannot write input log '{}'", path.string());
    return {};
}

}  // namespace Velmo::Engine
