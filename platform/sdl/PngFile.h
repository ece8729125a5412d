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
    // The error, empty when the file was written.
    static std::string Write(const std::filesystem::path& path, const RgbaImage& image);
    // None, with the reason in `error`, when the file cannot be read as a PNG.
    static std::optional<RgbaImage> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace Velmo::Sdl
