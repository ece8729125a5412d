// Reads and writes 8-bit RGBA pictures as PNG files through libpng, for screenshots and the
// tests that look at them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Sdl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    // Rows from the top, four bytes per pixel: red, green, blue, alpha.
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

class PngFile {
public:
    // The error, empty when the file was written. The file is written whole beside `path` and
    // then renamed over it, so `path` is replaced only on success; a target that exists and is
    // not a regular file (a device, a folder) is refused and left alone.
    static std::string Write(const std::filesystem::path& path, const RgbaImage& image);
    // Why `path` cannot be a picture's target; empty when it is a regular file or does not exist.
    static std::string TargetProblem(const std::filesystem::path& path);
    // None, with the reason in `error`, when the file cannot be read as a PNG.
    static std::optional<RgbaImage> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace Velmo::Sdl
