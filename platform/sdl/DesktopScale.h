// How many pixels the desktop draws per logical unit, where SDL leaves that to the program (X11,
// whose window coordinates are pixels): GDK_SCALE, else QT_SCALE_FACTOR, else the Xft.dpi
// resource against 96 dpi. A value that is not a number from 1 to 4 is passed over; none gives 1.
#pragma once

#include <string_view>

namespace Velmo::Sdl {

class DesktopScale {
public:
    static constexpr float Largest = 4;

    // Pure: the variables as read (null when unset) and the X resource database's text.
    static float From(const char* gdkScale, const char* qtScaleFactor, std::string_view xResources);
    // The environment and the resources of the X display named by DISPLAY.
    static float OfDesktop();
};

}  // namespace Velmo::Sdl
