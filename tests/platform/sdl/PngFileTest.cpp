#include "platform/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Velmo::Sdl;

namespace {
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}
}  // namespace

TEST(PngFile, WritesAndReadsBackEveryPixelWithItsAlpha) {
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 40);
        image.pixels.insert(image.pixels.end(),
                            {v, static_cast<std::uint8_t>(255 - v), 7, static_cast<std::uint8_t>(i * 50)});
    }
    const auto path = TempFile("roundtrip.png");
    ASSERT_EQ(PngFile::Write(path, image), "");
    std::string error;
    const auto read = PngFile::Read(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->pixels, image.pixels);
    std::filesystem::remove(path);
}

TEST(PngFile, ReportsWhatWentWrong) {
    const RgbaImage pixel{1, 1, {1, 2, 3, 4}};
    EXPECT_NE(PngFile::Write("/nonexistent-folder/shot.png", pixel), "");
    EXPECT_NE(PngFile::Write(TempFile("bad.png"), RgbaImage{2, 2, {1, 2, 3, 4}}), "") << "too few pixels";

    const auto notPng = TempFile("not.png");
    std::ofstream(notPng) << "plain text";
    std::string error;
    EXPECT_FALSE(PngFile::Read(notPng, error));
    EXPECT_NE(error, "");
    std::filesystem::remove(notPng);
}
