// velmo-icon: writes the application icon into a folder as velmo.svg and velmo-N.png for each
// size of the desktop icon theme.
#include "game/look/IconDrawing.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

bool WritePng(const std::filesystem::path& path, const IconDrawing& icon, int size) {
    // Four bytes per pixel with no padding between rows, as the write below expects: at size 16
    // that is 64 bytes a row and 1024 in all.
    const auto pixels = icon.Rasterize(size);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(size);
    png.height = static_cast<png_uint_32>(size);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng work it out from the width and format, taking the rows as
    // tightly packed from the top down.
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
    if (!written) std::cerr << "velmo-icon: cannot write " << path.string() << ": " << png.message << '\n';
    png_image_free(&png);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velmo-icon FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error. With the error code passed in, failure is
    // reported below instead of thrown.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "velmo-icon: cannot create " << folder.string() << ": " << error.message() << '\n';
        return 1;
    }
    const IconDrawing icon;
    std::ofstream svg(folder / "velmo.svg");
    svg << icon.Svg();
    // Closed before the check because buffered output may fail only when flushed. A file that
    // could not be opened is caught here too.
    svg.close();
    if (!svg) {
        std::cerr << "velmo-icon: cannot write " << (folder / "velmo.svg").string() << '\n';
        return 1;
    }
    for (const int size : Sizes) {
        if (!WritePng(folder / ("velmo-" + std::to_string(size) + ".png"), icon, size)) return 1;
    }
    return 0;
}
