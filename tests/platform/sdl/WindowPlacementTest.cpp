/*
 * Checks how a window placement is fitted to the displays present at launch, and how it is stored
 * as text. A table feeds a remembered placement, an asked size, the displays and the frame's
 * borders to Fit, and compares the whole result, full-screen flag included. The second test sends
 * a placement through ToText and back through FromText, then feeds FromText malformed strings.
 */
#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Velmo::Sdl::ScreenRect;
using Velmo::Sdl::WindowFrame;
using Velmo::Sdl::WindowPlacement;

namespace {

// A laptop's 1366x768 screen under a 32-pixel panel, and a 1920x1080 screen to its right.
const ScreenRect kLaptop{0, 0, 1366, 736};
const ScreenRect kRight{1366, 0, 1920, 1080};
// Borders come off the usable area before fitting: on the laptop this leaves 736 - 24 - 1 = 711
// rows and 1366 - 2 = 1364 columns.
const WindowFrame kTitleBar{24, 1, 1, 1};

WindowPlacement At(int x, int y, int width, int height, bool full = false) {
    return {{x, y, width, height}, full};
}

// Fractions are cut off, not rounded. Under the title bar, 711 * 9 / 16 = 399.9 gives a width of
// 399, and centring gives 1 + (1364 - 399) / 2 = 483.
TEST(WindowPlacement, OpensWhereItWasKeptInsideTheUsableAreaOfItsDisplay) {
    struct Case {
        const char* what;
        std::optional<WindowPlacement> remembered;
        // Only the size shows up in the expected placements; the position comes from the
        // remembered placement or from centring.
        std::optional<ScreenRect> asked;
        std::vector<ScreenRect> displays;
        WindowFrame frame;
        WindowPlacement expected;
    };
    // Size is limited before position: the window from the unplugged display shrinks from 900 to
    // 736 rows, then moves left to 1366 - 600 = 766.
    const Case cases[] = {
        {"first launch: the largest 9:16 window, centred",
         std::nullopt,
         std::nullopt,
         {kLaptop},
         {},
         At(476, 0, 414, 736)},
        {"first launch with a title bar: it fits under it",
         std::nullopt,
         std::nullopt,
         {kLaptop},
         kTitleBar,
         At(483, 24, 399, 711)},
        {"first launch on a wide short screen keeps 9:16",
         std::nullopt,
         std::nullopt,
         {{0, 0, 300, 2000}},
         {},
         At(0, 733, 300, 533)},
        {"where it was", At(100, 50, 400, 600), std::nullopt, {kLaptop}, kTitleBar, At(100, 50, 400, 600)},
        {"too tall for the screen: as tall as fits",
         At(10, 0, 540, 960),
         std::nullopt,
         {kLaptop},
         kTitleBar,
         At(10, 24, 540, 711)},
        {"hanging off the bottom right: pushed back in",
         At(1200, 600, 400, 300),
         std::nullopt,
         {kLaptop},
         {},
         At(966, 436, 400, 300)},
        {"above the top (y=-96): moved down",
         At(400, -96, 540, 700),
         std::nullopt,
         {kLaptop},
         {},
         At(400, 0, 540, 700)},
        {"on the second display: stays there",
         At(2000, 100, 600, 900),
         std::nullopt,
         {kLaptop, kRight},
         {},
         At(2000, 100, 600, 900)},
        {"its display unplugged: onto the main one",
         At(2000, 100, 600, 900),
         std::nullopt,
         {kLaptop},
         {},
         At(766, 0, 600, 736)},
        {"full screen is remembered",
         At(100, 50, 400, 600, true),
         std::nullopt,
         {kLaptop},
         {},
         At(100, 50, 400, 600, true)},
        {"a size asked for wins, centred the first time",
         std::nullopt,
         ScreenRect{0, 0, 540, 960},
         {kRight},
         {},
         At(2056, 60, 540, 960)},
        {"a size asked for keeps the remembered place",
         At(100, 50, 400, 600),
         ScreenRect{0, 0, 300, 400},
         {kLaptop},
         {},
         At(100, 50, 300, 400)},
        {"never smaller than the least side",
         At(100, 50, 20, 30),
         std::nullopt,
         {kLaptop},
         {},
         At(100, 50, 100, 100)},
        {"a display smaller than the least side",
         std::nullopt,
         ScreenRect{0, 0, 540, 960},
         {{0, 0, 80, 60}},
         {},
         At(0, 0, 80, 60)},
        {"no display known: as remembered", At(5, 6, 300, 400), std::nullopt, {}, {}, At(5, 6, 300, 400)},
    };
    for (const Case& c : cases) {
        // Expected positions exclude the borders, so a window pushed against the top under
        // kTitleBar has y 24, not 0.
        EXPECT_EQ(WindowPlacement::Fit(c.remembered, c.asked, c.displays, c.frame), c.expected)
            << c.what << ": got "
            << WindowPlacement::Fit(c.remembered, c.asked, c.displays, c.frame).ToText();
    }
}

TEST(WindowPlacement, IsKeptAsTextAndAnythingElseReadsAsNone) {
    // The negative x matters: a display left of the main one has negative coordinates, so the sign
    // must survive the text.
    const WindowPlacement placement = At(-20, 40, 414, 736, true);
    EXPECT_EQ(placement.ToText(), "-20,40,414,736,1");
    EXPECT_EQ(WindowPlacement::FromText(placement.ToText()), placement);
    // Covers a wrong field count, a zero or negative side, a flag other than 0 or 1, letters, a
    // trailing space and a number too big for a 32-bit int.
    for (const std::string bad : {"", "1,2,3,4", "1,2,3,4,1,5", "1,2,0,4,0", "1,2,3,-4,0", "1,2,3,4,2",
                                  "a,b,c,d,e", "1,2,3,4,1 ", "99999999999,2,3,4,0"})
        EXPECT_EQ(WindowPlacement::FromText(bad), std::nullopt) << bad;
}

}  // namespace
