/*
 * Paints sprites by name into memory and checks single pixels, so no window or renderer is needed.
 * Paint gives an empty result for a name it does not know; otherwise the sprite carries its size
 * and RGBA bytes, and Alpha reads the coverage at a column and row. The list of names matters too,
 * since inline text tags pick a sprite by its place in it.
 */
#include "platform/sdl/SpritePainter.h"

#include <gtest/gtest.h>

#include <set>

using namespace Velmo::Sdl;

namespace {
constexpr int Size = 64;
}

TEST(SpritePainter, EachSpriteCoversItsShapeAndLeavesItsOutsideClear) {
    struct Case {
        const char* name;
        int insideX, insideY;  // pixel columns and rows from the top
        int outsideX, outsideY;
    };
    // The points keep clear of the soft edges, as the checks want exactly 255 or 0. The arrow is
    // probed near both ends.
    const Case cases[] = {
        {"circle", 32, 32, 2, 2},  {"rounded_rect", 32, 32, 0, 0}, {"star", 32, 30, 12, 6},
        {"arrow", 56, 32, 56, 10}, {"arrow", 16, 32, 16, 12},      {"hand", 27, 10, 50, 6},
        {"credit", 32, 32, 1, 1},
    };
    for (const Case& c : cases) {
        const auto sprite = SpritePainter::Paint(c.name, Size, Size);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->width, Size);
        EXPECT_EQ(sprite->Alpha(c.insideX, c.insideY), 255) << c.name << " inside";
        EXPECT_EQ(sprite->Alpha(c.outsideX, c.outsideY), 0) << c.name << " outside";
    }
}

TEST(SpritePainter, EdgesAreAntiAliased) {
    // Going through Names means a newly added sprite is checked here as well.
    for (const auto& name : SpritePainter::Names()) {
        const auto sprite = SpritePainter::Paint(name, Size, Size);
        ASSERT_TRUE(sprite) << name;
        int partial = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) partial += sprite->Alpha(x, y) > 0 && sprite->Alpha(x, y) < 255;
        EXPECT_GT(partial, 20) << name;
    }
}

TEST(SpritePainter, TintableShapesAreWhiteAndTheHandAndCoinCarryTheirColours) {
    const auto circle = *SpritePainter::Paint("circle", Size, Size);
    // Four bytes a pixel, row after row: column 32 of row 32 starts at byte (32 * 64 + 32) * 4 =
    // 8320.
    const std::uint8_t* centre = &circle.rgba[(32 * Size + 32) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 255);

    const auto coin = *SpritePainter::Paint("credit", Size, Size);
    const std::uint8_t* gold = &coin.rgba[(32 * Size + 32) * 4];
    EXPECT_GT(gold[0], gold[1]);
    EXPECT_GT(gold[1], gold[2] + 100) << "gold, not white";

    const auto hand = *SpritePainter::Paint("hand", Size, Size);
    std::set<int> shades;
    // Dividing red by 64 sorts it into four shades, 0 for values up to 63 and 3 for 192 and above.
    // Pixels that are not fully opaque are left out, so blended edges cannot pass for a shade.
    for (std::size_t i = 0; i < hand.rgba.size(); i += 4)
        if (hand.rgba[i + 3] == 255) shades.insert(hand.rgba[i] / 64);
    EXPECT_TRUE(shades.contains(0)) << "a dark outline";
    EXPECT_TRUE(shades.contains(3)) << "a white glove";
}

TEST(SpritePainter, RoundedRectangleCornersFollowTheRadius) {
    const auto tight = *SpritePainter::Paint("rounded_rect", Size, Size, 4);
    const auto round = *SpritePainter::Paint("rounded_rect", Size, Size, 24);
    EXPECT_EQ(tight.Alpha(4, 4), 255);
    // With radius 24 the corner's arc is centred on (24, 24). The middle of this pixel, (4.5,
    // 4.5), lies about 27.6 away and so falls outside.
    EXPECT_EQ(round.Alpha(4, 4), 0);
    EXPECT_EQ(round.Alpha(32, 1), 255) << "the straight edge is untouched";
}

TEST(SpritePainter, UnknownNamesAreRefusedAndSizesClamped) {
    EXPECT_FALSE(SpritePainter::Paint("dragon", Size, Size));
    EXPECT_FALSE(SpritePainter::Knows("dragon"));
    // Each side is held to 1 to 1024 on its own, so the result is 1 x 1024 and takes 4096 bytes.
    const auto sprite = SpritePainter::Paint("circle", 0, 5000);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 1);
    EXPECT_EQ(sprite->height, 1024);
    EXPECT_EQ(sprite->rgba.size(), 1024U * 4);
}

// The credit labels' tags (" <sprite index=1>") draw the coin.
TEST(SpritePainter, InlineSpriteIndicesCountTheNamesInTheirFixedOrder) {
    const std::vector<std::string> expected{"circle", "credit", "hand", "rounded_rect", "arrow", "star"};
    EXPECT_EQ(SpritePainter::Names(), expected);
}
