/*
 * Checks PNG files by writing them, reading them back and looking at what is left on disk. Write
 * returns an error text that is empty on success, while Read returns nothing on failure and fills
 * the error it was given.
 */
#include "platform/sdl/PngFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Velmo::Sdl;

namespace {
std::filesystem::path TempFile(const std::string& name) {
    // The process id keeps test processes that run side by side from using the same file.
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}
}  // namespace

TEST(PngFile, WritesAndReadsBackEveryPixelWithItsAlpha) {
    RgbaImage image{3, 2, {}};
    // Every pixel differs. The first has alpha 0 with full green, so colour under full
    // transparency must survive too.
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
    // Four pixels need 16 bytes, and 4 are given.
    EXPECT_NE(PngFile::Write(TempFile("bad.png"), RgbaImage{2, 2, {1, 2, 3, 4}}), "") << "too few pixels";

    const auto notPng = TempFile("not.png");
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens it.
    std::ofstream(notPng) << "plain text";
    std::string error;
    EXPECT_FALSE(PngFile::Read(notPng, error));
    EXPECT_NE(error, "");
    std::filesystem::remove(notPng);
}

TEST(PngFile, ReplacesAnExistingPictureWholeAndLeavesNothingBeside) {
    Velmo::Testing::TempDir dir;
    const auto path = dir.Path() / "shot.png";
    std::ofstream(path) << "an older picture";
    const RgbaImage pixel{1, 1, {1, 2, 3, 4}};
    ASSERT_EQ(PngFile::Write(path, pixel), "");
    std::string error;
    const auto read = PngFile::Read(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->pixels, pixel.pixels);
    // A temporary file left beside the picture would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(PngFile, RefusesTargetsThatAreNoRegularFilesAndLeavesThemAlone) {
    Velmo::Testing::TempDir dir;
    const auto folder = dir.Path() / "folder.png";
    std::filesystem::create_directory(folder);
    const RgbaImage pixel{1, 1, {1, 2, 3, 4}};
    for (const std::filesystem::path& target : {std::filesystem::path("/dev/null"), folder}) {
        const auto type = std::filesystem::status(target).type();
        EXPECT_EQ(PngFile::Write(target, pixel), target.string() + " is not a regular file");
        // A write that replaced its target would turn the device or folder into a regular file, so
        // the type is compared with the one taken before.
        EXPECT_EQ(std::filesystem::status(target).type(), type) << target;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
