/*
 * Turns typed names into paths, and reads and writes progress exports whole. Failures come back as
 * text, and an empty text means success. ExportProblem tests the target folder and then asks
 * OverwriteProblem, which runs an existing file through Load to see whether it is a progress
 * export. WriteWhole tests only the file's type before it replaces the name, so the folder and
 * content checks have to come first.
 */
#include "game/progress/ProgressFile.h"

#include "engine/io/BoundedFileReader.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Velmo::Common {

namespace {

constexpr std::string_view FileScheme = "file://";

// The result is a view into the same characters, valid only as long as they are; blank text gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like; a "%" not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Both digits must lie inside the text: "a%2" keeps its "%", while "%41" becomes 4 * 16 +
        // 1 = 65, an "A".
        if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 &&
            HexValue(text[at + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            // Lands on the second digit, so that the loop's own step moves past the whole
            // sequence.
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string_view KindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "it is a folder";
        case std::filesystem::file_type::symlink:
            return "it is a symbolic link";
        case std::filesystem::file_type::character:
            return "it is a character device";
        case std::filesystem::file_type::block:
            return "it is a block device";
        case std::filesystem::file_type::fifo:
            return "it is a FIFO";
        case std::filesystem::file_type::socket:
            return "it is a socket";
        // Callers handle regular and missing files first, so this covers what remains, such as a
        // type that could not be determined.
        default:
            return "it is not a regular file";
    }
}

// Writes all of `text` to a new regular file at `path`: never through a link, never into a device
// or FIFO left there (O_NONBLOCK keeps a FIFO from blocking the open).
std::string WriteNew(const std::filesystem::path& path, const std::string& text) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    struct stat status {};
    std::string error;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        error = "its temporary file is not a regular file";
    // One write may take fewer bytes than asked: if 60 of 100 go out, the next round offers the
    // last 40.
    for (std::size_t written = 0; error.empty() && written < text.size();) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, since retrying it could loop forever.
        if (put <= 0) error = put < 0 ? std::strerror(errno) : "the file cannot be written";
        if (put > 0) written += static_cast<std::size_t>(put);
    }
    // The bytes must reach the disk before WriteWhole renames the file, or a crash could leave the
    // final name on incomplete content.
    if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
    // Closes the descriptor whatever happened before; an earlier error takes precedence over one
    // from closing.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares whole path components, not characters: "/data/game2" is not inside "/data/game",
    // while the folder itself counts as inside.
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

std::filesystem::path ProgressFile::FromTyped(std::string_view typed) {
    std::string_view name = Trimmed(typed);
    // The length test keeps a lone quote from matching itself. Blanks just inside the quotes go as
    // well.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
        name = Trimmed(name.substr(1, name.size() - 2));
    if (name.starts_with(FileScheme)) {
        std::string_view rest = name.substr(FileScheme.size());
        // "file://host/path": only the local host's files are ours to read.
        if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
        return PercentDecoded(rest);
    }
    if (name == "~" || name.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        // Without a usable HOME the name falls through and keeps its "~".
        if (home != nullptr && *home != '\0')
            return name == "~" ? std::filesystem::path(home)
                               : std::filesystem::path(home) / std::string(name.substr(2));
    }
    return std::string(name);
}

ProgressFile::Loaded ProgressFile::Load(const std::filesystem::path& file) {
    auto read = Engine::BoundedFileReader::Read(file, ProgressArchive::MaxBytes);
    if (!read.Ok()) return {{}, std::move(read.error)};
    // Only the verdict matters here: the checked values are dropped and the caller gets the raw
    // text.
    auto checked = ProgressArchive::Check(read.text);
    if (!checked.values) return {{}, std::move(checked.error)};
    return {std::move(read.text), {}};
}

std::string ProgressFile::WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        return std::string(KindOf(type));
    std::filesystem::path partial = file;
    // The temporary name stays in the target's folder, so that the rename remains within one file
    // system: "a.txt" is written as "a.txt.partial".
    partial += ".partial";
    const auto partialType = std::filesystem::symlink_status(partial, error).type();
    // Only a regular file left by an earlier export is ours to replace.
    if (partialType != std::filesystem::file_type::not_found &&
        partialType != std::filesystem::file_type::regular)
        return fmt::format("{} is in the way: {}", partial.string(), KindOf(partialType));
    if (const std::string written = WriteNew(partial, text); !written.empty()) {
        std::filesystem::remove(partial, error);
        return written;
    }
    // Replaces an existing file in one step; until then its old content stays in place.
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return error.message();
    }
    return {};
}

std::string ProgressFile::OverwriteProblem(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    // Tested before the error code, because a missing file may set that as well, and a free name
    // is no problem.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return error.message();
    if (status.type() != std::filesystem::file_type::regular) return std::string(KindOf(status.type()));
    const Loaded existing = Load(file);
    if (!existing.Ok()) return "it holds something else than a progress export: " + existing.error;
    return {};
}

std::string ProgressFile::ExportProblem(const std::filesystem::path& file,
                                        const std::filesystem::path& dataDir) {
    std::error_code error;
    // The folder the name lands in, resolved; the name itself is not followed (a link is refused below).
    const auto absolute = std::filesystem::absolute(file, error);
    const auto target =
        std::filesystem::weakly_canonical(absolute.parent_path(), error) / absolute.filename();
    // Resolved like the target's folder, since Inside compares names only and would not see
    // through ".." or a link.
    const auto folder = std::filesystem::weakly_canonical(dataDir, error);
    if (!error && Inside(target, folder))
        return fmt::format("it lies in the game's data folder {}", folder.string());
    return OverwriteProblem(file);
}

}  // namespace Velmo::Common
