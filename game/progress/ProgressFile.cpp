/*
 * Maps typed names to paths and moves export text between those paths and memory, reporting
 * failures as text. Loading limits the size, then has ProgressArchive check the content, so the
 * caller gets either sound text or an error. OverwriteProblem reuses that loading path to tell an
 * earlier export from a foreign file. WriteWhole itself refuses only folders, so a caller that
 * wants foreign files spared must ask OverwriteProblem first.
 */
#include "game/progress/ProgressFile.h"

#include "engine/io/BoundedFileReader.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Velmo::Common {

namespace {

constexpr std::string_view FileScheme = "file://";

// The result is a view into the caller's text and lives no longer than it; blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

// The -1 for a non-digit is what PercentDecoded tests before it combines two digits.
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
        // The length test comes first so that a "%" near the end, as in "50%", is not read past.
        if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 &&
            HexValue(text[at + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". Each escape yields one byte, so a
            // multi-byte character is rebuilt from several escapes.
            decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

}  // namespace

std::filesystem::path ProgressFile::FromTyped(std::string_view typed) {
    std::string_view name = Trimmed(typed);
    // At least two characters are needed, or a lone quote would count as its own closing one.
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
        // Without a usable HOME the name falls through and keeps its "~" as an ordinary character.
        if (home != nullptr && *home != '\0')
            return name == "~" ? std::filesystem::path(home)
                               : std::filesystem::path(home) / std::string(name.substr(2));
    }
    return std::string(name);
}

ProgressFile::Loaded ProgressFile::Load(const std::filesystem::path& file) {
    auto read = Engine::BoundedFileReader::Read(file, ProgressArchive::MaxBytes);
    if (!read.Ok()) return {{}, std::move(read.error)};
    auto checked = ProgressArchive::Check(read.text);
    if (!checked.values) return {{}, std::move(checked.error)};
    // The checked values serve only as proof here: the caller gets the text, which is also what
    // ProgressArchive::Import takes.
    return {std::move(read.text), {}};
}

std::string ProgressFile::WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return "it is a folder";
    // The temporary file sits beside the target, so the rename stays within one folder and an
    // existing target is kept until the new text is complete.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the test brings out write errors that buffering would otherwise hide
        // until the stream closes.
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, error);
            return "the file cannot be written";
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return error.message();
    }
    return {};
}

std::string ProgressFile::OverwriteProblem(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file may also set the error code, so this test must precede the one for errors, or
    // a free name would be refused.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return error.message();
    if (status.type() == std::filesystem::file_type::directory) return "it is a folder";
    const Loaded existing = Load(file);
    if (!existing.Ok()) return "it holds something else than a progress export: " + existing.error;
    return {};
}

}  // namespace Velmo::Common
