/*
 * Moves pictures between memory and PNG files with libpng's simplified API. Write checks the
 * picture and the target, fills in the header and passes both to WriteBeside, which encodes into a
 * temporary file and renames it into place. Read works in libpng's two stages: the header first,
 * to learn the size, then the pixels. Failures are reported as text, and an empty string means
 * success.
 */
#include "platform/sdl/PngFile.h"

#include <fmt/format.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velmo::Sdl {

namespace {

// Reads errno, so it has to be called before anything else can change it.
std::string SystemError(const std::filesystem::path& path) {
    return fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
}

// Writes the picture to a new file beside `path`, then renames it over `path`: the target is
// replaced only by a whole picture, and a failed write leaves it as it was.
std::string WriteBeside(const std::filesystem::path& path, png_image& png, const RgbaImage& image) {
    // The temporary file sits in the target's folder because rename works only within one
    // filesystem; mkstemp replaces the X's with a unique ending.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return SystemError(path);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return SystemError(path);
    }
    // The zero row stride tells libpng that the rows are packed without gaps.
    const bool encoded = png_image_write_to_stdio(&png, file, 0, image.pixels.data(), 0, nullptr) != 0;
    std::string error = encoded ? "" : png.message;
    png_image_free(&png);
    // mkstemp creates the file readable by its owner alone, hence the fchmod. The flush must
    // precede fsync, which sees only what has left the stdio buffer, and both must succeed before
    // the rename.
    const bool written = encoded && ::fchmod(fd, 0644) == 0 && std::fflush(file) == 0 && ::fsync(fd) == 0;
    if (encoded && !written) error = SystemError(path);
    // Closing can still report a write error; an earlier error takes precedence.
    if (std::fclose(file) != 0 && error.empty()) error = SystemError(path);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) error = SystemError(path);
    if (!error.empty()) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::string PngFile::TargetProblem(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // The type is tested before the error code, since a missing file may set the code too and is
    // still a valid target.
    if (status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular)
        return {};
    if (error) return fmt::format("cannot write {}: {}", path.string(), error.message());
    return fmt::format("{} is not a regular file", path.string());
}

std::string PngFile::Write(const std::filesystem::path& path, const RgbaImage& image) {
    // A 2 x 3 picture needs exactly 24 bytes; with fewer, libpng would read past the buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return "the picture is empty or its pixels do not match its size";
    if (std::string problem = TargetProblem(path); !problem.empty()) return problem;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return WriteBeside(path, png, image);
}

std::optional<RgbaImage> PngFile::Read(const std::filesystem::path& path, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    // Has to be set before PNG_IMAGE_SIZE, which computes the buffer from the format, and makes
    // libpng convert other kinds of PNG to RGBA.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace Velmo::Sdl
