// The desktop's pixels per logical unit, from the variables toolkits read and the X resources:
// which source wins, and the default a value that is no scale falls back to.
#include "platform/sdl/DesktopScale.h"

#include <gtest/gtest.h>

using Velmo::Sdl::DesktopScale;

namespace {

TEST(DesktopScale, TakesGdkThenQtThenXftDpiAndPassesOverWhatIsNoScale) {
    struct Case {
        const char* gdk;  // null: unset
        const char* qt;
        const char* resources;
        float scale;
    };
    const Case cases[] = {
        {nullptr, nullptr, "", 1},
        {"1", nullptr, "Xft.dpi:\t192\n", 1},
        {"2", nullptr, "", 2},
        {"2", "1.5", "Xft.dpi:\t144\n", 2},
        {"two", nullptr, "", 1},
        {"", nullptr, "", 1},
        {"2x", "1.5", "", 1.5F},
        {"0", nullptr, "", 1},
        {"-2", nullptr, "", 1},
        {"9", nullptr, "", 1},
        {"nan", nullptr, "", 1},
        {nullptr, "1.5", "", 1.5F},
        {nullptr, "1.6", "", 1.5F},
        {nullptr, "0.5", "Xft.dpi:\t192\n", 2},
        {nullptr, nullptr, "Xft.dpi:\t192\n", 2},
        {nullptr, nullptr, "Xcursor.size:\t48\nXft.dpi:  144\r\nXft.antialias:\t1\n", 1.5F},
        {nullptr, nullptr, "Xft.dpi:\t96", 1},
        {nullptr, nullptr, "Xft.dpi:\t72\n", 1},
        {nullptr, nullptr, "Xft.dpi:\tlarge\n", 1},
        {nullptr, nullptr, "Xft.dpit:\t192\n", 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DesktopScale::From(c.gdk, c.qt, c.resources), c.scale)
            << "GDK_SCALE=" << (c.gdk ? c.gdk : "(unset)") << " QT_SCALE_FACTOR=" << (c.qt ? c.qt : "(unset)")
            << " resources=" << c.resources;
    }
}

}  // namespace
