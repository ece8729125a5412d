// The window shape read from the command line: sizes and bands it takes, what it refuses and
// why, and the safe area its bands leave on drawables of other densities.
#include "platform/sdl/WindowShape.h"

#include <gtest/gtest.h>

using Velmo::Engine::Rect;
using Velmo::Sdl::WindowShape;

namespace {

// A refusal gives no shape and explains itself through the error string. Text that parses but is
// out of range gets the range message, while text that does not parse gets the format message.
TEST(WindowShape, TakesASizeOfTwoSidesInRangeAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        int width;  // 0: refused
        int height;
        const char* reason;
    };
    // Both limits are inclusive, as 100x10000 shows. A minus sign still parses, so -540 fails on
    // range, but 99999999999 does not fit an int and fails on format.
    const Case cases[] = {
        {"540x960", 540, 960, ""},
        {"100x10000", 100, 10000, ""},
        {"2560x1440", 2560, 1440, ""},
        {"99x960", 0, 0, "wants sides from 100 to 10000"},
        {"540x10001", 0, 0, "wants sides from 100 to 10000"},
        {"0x0", 0, 0, "wants sides from"},
        {"-540x960", 0, 0, "wants sides from"},
        {"540X960", 0, 0, "WIDTHxHEIGHT"},
        {"540x", 0, 0, "WIDTHxHEIGHT"},
        {"540x960x2", 0, 0, "WIDTHxHEIGHT"},
        {"wide", 0, 0, "WIDTHxHEIGHT"},
        {"", 0, 0, "WIDTHxHEIGHT"},
        {"99999999999x960", 0, 0, "WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto shape = WindowShape::WithSize(c.text, error);
        if (c.width == 0) {
            EXPECT_FALSE(shape);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            // rfind with position 0 can match only at the start, so this requires the message to
            // begin with "wants ".
            EXPECT_EQ(error.rfind("wants ", 0), 0U) << error;
            continue;
        }
        ASSERT_TRUE(shape) << error;
        EXPECT_EQ(shape->width, c.width);
        EXPECT_EQ(shape->height, c.height);
        EXPECT_EQ(shape->SafeArea({1000, 1000}, 1), Rect{}) << "no bands without --safe-area";
    }
}

TEST(WindowShape, TakesBandsOfUpToAThirdOfTheHeightAndKeepsItsOwnOnARefusal) {
    struct Case {
        const char* text;
        bool taken;
    };
    // 320 is a third of 960, so it is the last band accepted on a default shape and 321 is the
    // first refused. Both numbers and nothing after them are required.
    const Case cases[] = {{WindowShape::DefaultNotch, true},
                          {"0,0", true},
                          {"320,320", true},
                          {"321,0", false},
                          {"0,-1", false},
                          {"64", false},
                          {"64;32", false},
                          {"64,32,", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WindowShape shape;
        // A marker value that no case contains. For "0,-1" the first number is valid alone, so a
        // band stored before the second was checked would show up as 0 instead of 7.
        shape.notchTop = 7;
        std::string error;
        EXPECT_EQ(shape.SetNotch(c.text, error), c.taken) << error;
        if (!c.taken) {
            EXPECT_EQ(shape.notchTop, 7);
            EXPECT_EQ(error.rfind("wants ", 0), 0U) << error;
        }
    }
}

TEST(WindowShape, TheSafeAreaLeavesTheBandsScaledToTheDrawablesPixels) {
    WindowShape shape;
    std::string error;
    ASSERT_TRUE(shape.SetNotch("64,32", error)) << error;
    // The rectangle's origin is at the bottom, so y is the second band, 32, and the height is 960
    // - 64 - 32 = 864. At density 2 the bands double to 128 and 64 pixels, leaving 1920 - 192 =
    // 1728.
    EXPECT_EQ(shape.SafeArea({540, 960}, 1), (Rect{0, 32, 540, 864}));
    EXPECT_EQ(shape.SafeArea({1080, 1920}, 2), (Rect{0, 64, 1080, 1728}));
    // A window resized below its bands keeps a safe row rather than a negative height.
    EXPECT_EQ(shape.SafeArea({300, 90}, 1), (Rect{0, 32, 300, 1}));
}

}  // namespace
